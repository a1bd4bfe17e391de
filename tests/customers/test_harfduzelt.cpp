/*
 * Checks that HarfDuzelt turns every dotless ı into i, trims surrounding blanks, keeps dotted İ
 * and plain I, and passes a null string through, and that gunSayisi counts days from its epoch
 * day, which gives 0.
 */
#include "customers/HarfDuzelt.h"
#include "customers/RaporAc.h"

#include <QTest>

using namespace Qt::StringLiterals;

// What the customer search sends, and the day numbers the reports send their dates as.
class TestHarfDuzelt : public QObject
{
    Q_OBJECT

private slots:
    void searchText_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("sent");
        // Only the lower-case dotless ı changes; the upper-case letters around it are sent as
        // typed.
        QTest::newRow("dotless ı left by the upper-casing") << u"YILMAZ ıŞIK"_s << u"YILMAZ iŞIK"_s;
        QTest::newRow("every one of them") << u"ııı"_s << u"iii"_s;
        QTest::newRow("blanks around go") << u"  KAYA OTO  "_s << u"KAYA OTO"_s;
        QTest::newRow("dotted İ and I stay") << u"İI"_s << u"İI"_s;
        // A null string stays null, so the search asks for every customer.
        QTest::newRow("empty asks for all") << QString() << QString();
    }
    void searchText()
    {
        QFETCH(QString, typed);
        QFETCH(QString, sent);
        QCOMPARE(customers::HarfDuzelt(typed), sent);
    }

    void datesAreDaysSince30December1899()
    {
        QCOMPARE(customers::gunSayisi(QDate(1899, 12, 30)), 0.0);
        // A later date gives its whole number of days since the epoch day, as a double.
        QCOMPARE(customers::gunSayisi(QDate(2026, 1, 1)), 46023.0);
    }
};

QTEST_MAIN(TestHarfDuzelt)
#include "test_harfduzelt.moc"
