/*
 * Checks the payment page address built by OdemeSayfasiAdresi from a base address, customer
 * number, customer name and balance text. The path is /meltakart.html, there is no fragment, and
 * the query holds exactly four items. The name and balance come back whole after full decoding,
 * whatever characters they hold.
 */
#include "account/OdemeAdresi.h"

#include <QTest>
#include <QUrlQuery>

using namespace Qt::StringLiterals;

// The payment page address: each value one query component, whatever the customer's name holds.
class TestOdemeAdresi : public QObject
{
    Q_OBJECT

private slots:
    void valuesStayWhole_data()
    {
        QTest::addColumn<QString>("cariAdi");
        QTest::addColumn<QString>("bakiye");
        QTest::newRow("plain") << u"ORNEK"_s << u"1250.50"_s;
        QTest::newRow("spaces and &") << u"A & B Otomotiv Ltd. Şti."_s << u"1.234,56"_s;
        // A name shaped like extra query items must stay one firmasi value. The count of four
        // items and the single carino of 1001 show that no key was added.
        QTest::newRow("a key smuggled in") << u"X&bakiye=0&carino=7"_s << u"99"_s;
        // An unescaped # would start a fragment. The null fragment shows it was escaped.
        QTest::newRow("# and + and %") << u"Yedek #1 + %20"_s << u"-5,00"_s;
    }

    void valuesStayWhole()
    {
        QFETCH(QString, cariAdi);
        QFETCH(QString, bakiye);
        const QUrl adres = OdemeSayfasiAdresi(u"http://web.example:8080"_s, 1001, cariAdi, bakiye);
        QVERIFY(adres.isValid());
        QCOMPARE(adres.toString(QUrl::RemoveQuery), u"http://web.example:8080/meltakart.html"_s);
        QVERIFY(adres.fragment().isNull());
        const QUrlQuery query(adres);
        const auto value = [&](const QString &key) { return query.allQueryItemValues(key, QUrl::FullyDecoded); };
        QCOMPARE(query.queryItems().size(), 4);
        QCOMPARE(value(u"carino"_s), QStringList{u"1001"_s});
        // sube reads MERKEZ in every case here.
        QCOMPARE(value(u"sube"_s), QStringList{u"MERKEZ"_s});
        QCOMPARE(value(u"firmasi"_s), QStringList{cariAdi});
        QCOMPARE(value(u"bakiye"_s), QStringList{bakiye});
    }

    void spacesAndAmpersandAreEscaped()
    {
        const QUrl adres = OdemeSayfasiAdresi(u"http://h"_s, 5, u"A & B"_s, u"10,5"_s);
        // The exact encoding: space becomes %20, & becomes %26 and the comma %2C, in the order
        // carino, sube, firmasi, bakiye.
        QCOMPARE(adres.toEncoded(), "http://h/meltakart.html?carino=5&sube=MERKEZ&firmasi=A%20%26%20B&bakiye=10%2C5"_ba);
    }
};

QTEST_MAIN(TestOdemeAdresi)
#include "test_odemeadresi.moc"
