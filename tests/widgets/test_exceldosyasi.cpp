#include "widgets/ExcelDosyasi.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

// The save dialog of "Excel Kaydet" opens where a person looks for the file: the documents
// folder at first, then the folder of the last file saved.
class TestExcelDosyasi : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir home;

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

        // A declined dialog changes nothing; a chosen file's folder is where the next one opens.
        excelKlasorunuHatirla(QString());
        QCOMPARE(excelBaslangicKlasoru(), documents);
        excelKlasorunuHatirla(dosya);
        QCOMPARE(excelBaslangicKlasoru(), QFileInfo(dosya).absolutePath());

        // A remembered folder that is gone falls back to the documents folder.
        QVERIFY(QDir(QFileInfo(dosya).absolutePath()).removeRecursively());
        QCOMPARE(excelBaslangicKlasoru(), documents);
    }
};

QTEST_GUILESS_MAIN(TestExcelDosyasi)
#include "test_exceldosyasi.moc"
