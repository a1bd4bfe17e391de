#include "FrameFuzz.h"

#include <QDir>
#include <QElapsedTimer>
#include <QtTest>

// Replays the fuzzer's seed corpus (and whatever it was given since) on every build, so the
// inputs that once found a fault keep guarding against it without a fuzzing compiler.
class TestFuzzCorpus : public QObject
{
    Q_OBJECT

private slots:
    void corpusFile_data();
    void corpusFile();
};

void TestFuzzCorpus::corpusFile_data()
{
    QTest::addColumn<QString>("path");
    const QDir corpus(QStringLiteral(TOLVAR_FUZZ_CORPUS));
    const QStringList files = corpus.entryList(QDir::Files, QDir::Name);
    QVERIFY2(!files.isEmpty(), qPrintable(corpus.path() + QStringLiteral(" holds no inputs")));
    for (const QString &file : files)
        QTest::newRow(qPrintable(file)) << corpus.filePath(file);
}

void TestFuzzCorpus::corpusFile()
{
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray input = file.readAll();
    QElapsedTimer timer;
    timer.start();
    const QString problem = checkFrameInput(input);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QVERIFY2(timer.elapsed() < 2000, "one input took seconds");
}

QTEST_GUILESS_MAIN(TestFuzzCorpus)
#include "test_fuzz_corpus.moc"
