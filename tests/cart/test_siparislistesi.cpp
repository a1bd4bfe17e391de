/*
 * Tests the reading of pasted order lists. hizli::listeOku splits text into code and quantity
 * lines and accepts tabs, semicolons, commas or blanks as separators. It takes code and quantity
 * in either order, reads Turkish or English decimal marks, and folds repeated codes into one line.
 * miktarOku parses a single quantity. A line with no usable code, or with a zero or negative
 * quantity, is kept and flagged okunamadi, holding its raw text. Further cases check the source
 * line each result keeps, scans added to a hizli::Liste, and the time taken for 10,000 lines.
 */
#include "cart/SiparisListesi.h"

#include <QElapsedTimer>
#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(QList<hizli::ListeSatiri>)

namespace {

// "kod×miktar" for a line read, "!text" for one kept as unreadable.
QStringList ozet(const QList<hizli::ListeSatiri> &satirlar)
{
    QStringList s;
    for (const hizli::ListeSatiri &l : satirlar)
        s.append(l.okunamadi ? QString(u'!' + l.kod) : QString(l.kod + u'×' + QString::number(l.miktar)));
    return s;
}

} // namespace

// A pasted list becomes order lines; what cannot be read stays visible instead of vanishing.
class TestSiparisListesi : public QObject
{
    Q_OBJECT

private slots:
    void lines_data()
    {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QStringList>("beklenen");
        QTest::newRow("tab") << u"KRM-1001\t3"_s << QStringList{u"KRM-1001×3"_s};
        QTest::newRow("semicolon, quantity first") << u"4;KRM-1001"_s << QStringList{u"KRM-1001×4"_s};
        QTest::newRow("comma") << u"KRM-1001,2"_s << QStringList{u"KRM-1001×2"_s};
        QTest::newRow("blanks") << u"  KRM-1001   5 "_s << QStringList{u"KRM-1001×5"_s};
        QTest::newRow("blanks, quantity first") << u"5 KRM-1001"_s << QStringList{u"KRM-1001×5"_s};
        QTest::newRow("Turkish decimal mark") << u"KRM-1001 2,5"_s << QStringList{u"KRM-1001×2.5"_s};
        QTest::newRow("English decimal mark") << u"KRM-1001;2.5"_s << QStringList{u"KRM-1001×2.5"_s};
        // When both marks appear, the point groups thousands and the comma marks decimals, so
        // 1.000,5 reads as 1000.5.
        QTest::newRow("grouped thousands") << u"KRM-1001\t1.000,5"_s << QStringList{u"KRM-1001×1000.5"_s};
        QTest::newRow("missing quantity") << u"KRM-1001"_s << QStringList{u"KRM-1001×1"_s};
        QTest::newRow("code with blanks") << u"04465 42160"_s << QStringList{u"04465 42160×1"_s};
        QTest::newRow("code with blanks and a quantity") << u"04465 42160;2"_s << QStringList{u"04465 42160×2"_s};
        QTest::newRow("barcode beside a count") << u"8690000000017 2"_s << QStringList{u"8690000000017×2"_s};
        QTest::newRow("count beside a barcode") << u"2\t8690000000017"_s << QStringList{u"8690000000017×2"_s};
        QTest::newRow("more columns") << u"KRM-1001;Fren Balatası;6"_s << QStringList{u"KRM-1001×6"_s};
        // "krm 1001" and "KRM.1001" fold into the first spelling: 2 + 3 + 1 = 6, shown as
        // KRM-1001.
        QTest::newRow("repeated codes add up, folded")
            << u"KRM-1001 2\nkrm 1001;3\nKRM.1001"_s << QStringList{u"KRM-1001×6"_s};
        QTest::newRow("blank lines and separators only")
            << u"\n   \n;;;\nDVR-2002\r\n\t\n"_s << QStringList{u"DVR-2002×1"_s};
        QTest::newRow("zero quantity is kept as unreadable") << u"KRM-1001;0"_s << QStringList{u"!KRM-1001;0"_s};
        QTest::newRow("negative quantity is kept as unreadable") << u"KRM-1001\t-2"_s << QStringList{u"!KRM-1001\t-2"_s};
        // An unreadable line does not stop the lines after it from being read.
        QTest::newRow("no code at all") << u"---\nKRM-1001"_s << QStringList{u"!---"_s, u"KRM-1001×1"_s};
        // Folding handles Turkish letters. "SANZIMAN 1" with 2 joins "şanzıman-1" with its default
        // of 1, giving 3, and the first spelling is kept.
        QTest::newRow("Turkish letters fold") << u"şanzıman-1\nSANZIMAN 1 2"_s << QStringList{u"şanzıman-1×3"_s};
    }
    void lines()
    {
        QFETCH(QString, metin);
        QFETCH(QStringList, beklenen);
        QCOMPARE(ozet(hizli::listeOku(metin)), beklenen);
    }

    void quantities_data()
    {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<double>("miktar"); // 0: not a quantity
        QTest::newRow("whole") << u"12"_s << 12.0;
        QTest::newRow("comma") << u"0,25"_s << 0.25;
        QTest::newRow("point") << u"0.25"_s << 0.25;
        QTest::newRow("English grouping") << u"1,000.5"_s << 1000.5;
        QTest::newRow("zero") << u"0"_s << 0.0;
        // A 13-digit number exceeds the cart's limit, so it is not taken as a quantity.
        QTest::newRow("beyond the cart's limit") << u"8690000000017"_s << 0.0;
        QTest::newRow("letters") << u"12a"_s << 0.0;
        // An explicit sign is refused, even a plus.
        QTest::newRow("sign") << u"+3"_s << 0.0;
    }
    void quantities()
    {
        QFETCH(QString, metin);
        QFETCH(double, miktar);
        QCOMPARE(hizli::miktarOku(metin).value_or(0), miktar);
    }

    void sourceLinesAreKept()
    {
        const auto satirlar = hizli::listeOku(u"\nKRM-1001\n\nDVR-2002 2\nKRM-1001"_s);
        QCOMPARE(satirlar.size(), 2);
        QCOMPARE(satirlar[0].kaynak, 2);
        QCOMPARE(satirlar[1].kaynak, 4);
    }

    // A scan adds a line or raises the quantity of the same code, however it is written.
    void scanAddsOrRaises()
    {
        hizli::Liste liste;
        hizli::listeOku(u"DVR-2002;2"_s, liste);
        // ekle returns 1 when it adds a new line and 0 when it raises an existing one, whatever
        // the spelling.
        QCOMPARE(liste.ekle(u"8690000000017"_s, 1), 1);
        QCOMPARE(liste.ekle(u"dvr 2002"_s, 1), 0);
        QCOMPARE(liste.ekle(u"8690000000017"_s, 1), 1);
        // DVR-2002 has 2 + 1 and the barcode 1 + 1, listed in the order first seen.
        QCOMPARE(ozet(liste.satirlar()), (QStringList{u"DVR-2002×3"_s, u"8690000000017×2"_s}));
    }

    void tenThousandLinesParseFast()
    {
        QString metin;
        for (int i = 0; i < 10000; ++i)
            metin += u"GEN-%1;%2\n"_s.arg(i % 6000, 5, 10, QLatin1Char('0')).arg(1 + i % 3);
        QElapsedTimer t;
        t.start();
        const auto satirlar = hizli::listeOku(metin);
        QVERIFY2(t.elapsed() < 1000, qPrintable(u"%1 ms"_s.arg(t.elapsed())));
        // Repeats fold, so only the 6000 distinct codes remain.
        QCOMPARE(satirlar.size(), 6000);
        double toplam = 0;
        for (const auto &s : satirlar)
            toplam += s.miktar;
        QCOMPARE(toplam, 19999.0); // every quantity kept: 1+2+3 repeating over 10,000 lines
    }
};

QTEST_GUILESS_MAIN(TestSiparisListesi)
#include "test_siparislistesi.moc"
