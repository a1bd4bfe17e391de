/*
 * Checks helpers of the main window's content without a server: hex decoding, following a search
 * text from an advertisement, and building the tab balloon captions from a one-row data set. Every
 * case is table driven, with the inputs and expected values in the matching _data slot.
 */
#include "content/AramaIzle.h"
#include "content/Balonlar.h"
#include "content/HexCoz.h"
#include "data/DataSet.h"
#include "mainwindow/TForm1.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

class TestContent : public QObject
{
    Q_OBJECT

private slots:
    void hexCoz_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        // Each pair of digits gives one byte, in either case. An odd last digit becomes a byte of
        // its own, so FF0A7 ends in 07 and C gives 0C.
        QTest::newRow("FF0A") << u"FF0A"_s << QByteArray("\xff\x0a", 2);
        QTest::newRow("lower case") << u"ff0a"_s << QByteArray("\xff\x0a", 2);
        QTest::newRow("odd count: the last digit alone") << u"FF0A7"_s << QByteArray("\xff\x0a\x07", 3);
        QTest::newRow("one digit") << u"C"_s << QByteArray("\x0c", 1);
        // Empty text gives an empty array and no error.
        QTest::newRow("empty") << QString() << QByteArray();
    }
    void hexCoz()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(HexCoz(text), bytes);
    }

    void hexCozRejects_data()
    {
        QTest::addColumn<QString>("text");
        // Any character that is not a hex digit, a blank included, makes HexCoz throw
        // runtime_error, whether it sits in a pair or is the last single digit.
        QTest::newRow("a pair that is not hexadecimal") << u"FFG1"_s;
        QTest::newRow("a last single digit that is not") << u"FF0AZ"_s;
        QTest::newRow("a blank inside") << u"FF 0"_s;
    }
    void hexCozRejects()
    {
        QFETCH(QString, text);
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, HexCoz(text));
    }

    void followingASearchText_data()
    {
        QTest::addColumn<QString>("arama");
        QTest::addColumn<QString>("tab"); // the current tab afterwards
        QTest::addColumn<QString>("searched");
        // Only the exact tags open their own tab, and they start no search. Other non-blank text
        // keeps the current tab, goes into the search box and raises araIstendi once. Blank or
        // empty text does nothing.
        QTest::newRow("#YENİ#") << u"#YENİ#"_s << u"syeniler"_s << QString();
        QTest::newRow("#KAMPANYA#") << u"#KAMPANYA#"_s << u"skampanyali"_s << QString();
        QTest::newRow("a part number") << u"KRM-1001"_s << u"sccariekstre"_s << u"KRM-1001"_s;
        QTest::newRow("a tag with blanks is searched as it is") << u" #YENİ#"_s << u"sccariekstre"_s << u" #YENİ#"_s;
        QTest::newRow("blank") << u"   "_s << u"sccariekstre"_s << QString();
        QTest::newRow("empty") << QString() << u"sccariekstre"_s << QString();
    }
    void followingASearchText()
    {
        QFETCH(QString, arama);
        QFETCH(QString, tab);
        QFETCH(QString, searched);
        TForm1 form;
        // Any tab other than the ones followed to; the search itself is the stock list's.
        form.sekmeyiAc(form.sekmeSayfasi(u"sccariekstre"_s));
        QSignalSpy ara(&form, &TForm1::araIstendi);
        AramayiIzle(form, arama);
        QCOMPARE(form.findChild<QTabWidget *>(u"sPageControl1"_s)->currentWidget()->objectName(), tab);
        QCOMPARE(ara.count(), searched.isNull() ? 0 : 1);
        QCOMPARE(form.aramaKutusu()->text(), searched.isNull() ? QString() : searched);
    }

    void balloonCaptions_data()
    {
        QTest::addColumn<QJsonArray>("row");
        QTest::addColumn<QStringList>("captions");
        // Captions read count=title; whole counts print without decimals or grouping, so 1234567
        // stays as it is.
        QTest::newRow("whole balance count")
            << QJsonArray{3, 0, 12, 5, 7.0}
            << QStringList{u"3=Sepet"_s, u"0=Yeni Stoklar"_s, u"12=Kampanyalı"_s, u"5=Duyurular"_s, u"7=Bakiyeler"_s};
        // The shortest general form keeps a fraction; such a caption then shows as it stands.
        QTest::newRow("fractional balance count")
            << QJsonArray{0, 1, 0, 0, 2.5}
            << QStringList{u"0=Sepet"_s, u"1=Yeni Stoklar"_s, u"0=Kampanyalı"_s, u"0=Duyurular"_s, u"2.5=Bakiyeler"_s};
        QTest::newRow("large balance count")
            << QJsonArray{1, 1, 1, 1, 1234567.0}
            << QStringList{u"1=Sepet"_s, u"1=Yeni Stoklar"_s, u"1=Kampanyalı"_s, u"1=Duyurular"_s, u"1234567=Bakiyeler"_s};
    }
    void balloonCaptions()
    {
        QFETCH(QJsonArray, row);
        QFETCH(QStringList, captions);
        QJsonArray columns;
        for (const char *name : {"SEPET", "YENI", "KAMPANYA", "DUYURU"})
            columns.append(QJsonObject{{u"name"_s, QLatin1String(name)}, {u"type"_s, u"integer"_s}});
        columns.append(QJsonObject{{u"name"_s, u"BAKIYE"_s}, {u"type"_s, u"float"_s}});
        data::DataSet balonlar;
        balonlar.copyFromReader(QJsonObject{{u"columns"_s, columns}, {u"rows"_s, QJsonArray{row}}});

        const QList<BalonBasligi> basliklar = balonBasliklari(balonlar, 0);
        QStringList texts;
        for (const BalonBasligi &b : basliklar)
            texts << b.baslik;
        QCOMPARE(texts, captions);
        // The fifth caption leads to the balances page.
        QCOMPARE(basliklar.at(4).sayfa, u"sTabbakiyeler"_s);
    }
};

QTEST_MAIN(TestContent)
#include "test_content.moc"
