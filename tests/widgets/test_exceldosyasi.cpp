#include "widgets/ExcelDosyasi.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// The save dialog of "Excel Kaydet" opens where a person looks for the file: the documents
// folder at first, then the folder of the last file saved.
class TestExcelDosyasi : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir home;

    // Runs the real dialog; `secim` picks a file in it (empty: "İptal"). Returns the folder the
    // dialog opened in and what the call returned.
    std::pair<QString, QString> sor(const QString &secim)
    {
        QString acildigi;
        auto *poll = new QTimer(this);
        connect(poll, &QTimer::timeout, this, [&, poll] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            poll->deleteLater();
            acildigi = dialog->directory().absolutePath();
            if (secim.isEmpty()) {
                dialog->reject();
                return;
            }
            dialog->selectFile(secim);
            static_cast<QDialog *>(dialog)->accept(); // as "Kaydet" does
        });
        poll->start(20);
        const QString dosya = excelDosyasiSor(nullptr);
        return {acildigi, dosya};
    }

private slots:
    void initTestCase()
    {
        QVERIFY(home.isValid());
        qputenv("HOME", home.path().toLocal8Bit());
        qunsetenv("XDG_CONFIG_HOME");
        QVERIFY(QDir(home.path()).mkpath(u"Documents"_qs));
        QVERIFY(QDir(home.path()).mkpath(u"raporlar"_qs));
    }

    void startsInDocumentsThenRemembers()
    {
        const QString documents = QDir(home.path()).filePath(u"Documents"_qs);
        const QString dosya = QDir(home.path()).filePath(u"raporlar/ekstre.xlsx"_qs);
        QCOMPARE(excelBaslangicKlasoru(), documents);

        auto [ilk, secilen] = sor(dosya);
        QCOMPARE(ilk, documents);
        QCOMPARE(secilen, dosya);

        // The next dialog opens where the last file went; declining changes nothing.
        auto [ikinci, iptal] = sor(QString());
        QCOMPARE(ikinci, QFileInfo(dosya).absolutePath());
        QVERIFY(iptal.isEmpty());
        QCOMPARE(excelBaslangicKlasoru(), QFileInfo(dosya).absolutePath());

        // A remembered folder that is gone falls back to the documents folder.
        QVERIFY(QDir(QFileInfo(dosya).absolutePath()).removeRecursively());
        QCOMPARE(excelBaslangicKlasoru(), documents);
    }
};

QTEST_MAIN(TestExcelDosyasi)
#include "test_exceldosyasi.moc"
