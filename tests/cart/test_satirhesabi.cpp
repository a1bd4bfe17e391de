/*
 * Checks the price arithmetic of one order line. A data table feeds price, quantity, four discount
 * rates and a VAT rate to orders::Hesapla, and satir compares five of its results: the discount,
 * the net amount, the net unit price, the VAT-inclusive unit price and the line total. satir also
 * checks whether orders::IndirimVarmi reports a discount row for those rates. A separate case
 * checks that KdvDus takes VAT out anew on every call.
 */
#include "cart/SatirHesabi.h"

#include <QTest>

using orders::Oranlar;

class TestSatirHesabi : public QObject
{
    Q_OBJECT

private slots:
    void satir_data();
    void satir();
    void kdvDusDividesAgainEachTime();
};

void TestSatirHesabi::satir_data()
{
    QTest::addColumn<double>("fiyat");
    QTest::addColumn<double>("adet");
    QTest::addColumn<Oranlar>("oranlar");
    QTest::addColumn<double>("kdv");
    QTest::addColumn<double>("indirim");
    QTest::addColumn<double>("net");
    QTest::addColumn<double>("netBirim");
    QTest::addColumn<double>("kdvDahil");
    QTest::addColumn<double>("genel");
    QTest::addColumn<bool>("indirimSatiri");

    QTest::newRow("no rates") << 100.0 << 3.0 << Oranlar{0, 0, 0, 0} << 18.0
                              << 0.0 << 300.0 << 100.0 << 118.0 << 354.0 << false;
    // Worked case: 100 × 2 = 200, less 10 % gives 180, less 5 % gives 171, so the discount is 29.
    // Per piece that is 171 / 2 = 85.5, or 85.5 × 1.18 = 100.89 with VAT, and the total is 100.89
    // × 2 = 201.78.
    QTest::newRow("10 then 5 %") << 100.0 << 2.0 << Oranlar{10, 5, 0, 0} << 18.0
                                 << 29.0 << 171.0 << 85.5 << 100.89 << 201.78 << true;
    QTest::newRow("a lone 1 % applies, row hidden") << 100.0 << 1.0 << Oranlar{1, 0, 0, 0} << 18.0
                                                    << 1.0 << 99.0 << 99.0 << 116.82 << 116.82 << false;
    QTest::newRow("negative rate skipped but counted") << 100.0 << 1.0 << Oranlar{-5, 3, 0, 0} << 0.0
                                                       << 3.0 << 97.0 << 97.0 << 97.0 << 97.0 << false;
    // The four 10 % rates multiply: 30 × 0.9⁴ = 19.683, shown as 19.68. Per piece, 6.561 rounds to
    // 6.56, × 1.2 gives 7.872 → 7.87, and × 3 gives 23.61. The discount is expected unrounded, and
    // QTEST's fuzzy comparison of doubles matches it.
    QTest::newRow("all four chained") << 10.0 << 3.0 << Oranlar{10, 10, 10, 10} << 20.0
                                      << 30 - 19.683 << 19.68 << 6.56 << 7.87 << 23.61 << true;
    // A rate still marks the line as discounted when nothing is left to discount, since
    // IndirimVarmi is given only the rates.
    QTest::newRow("quantity 0") << 100.0 << 0.0 << Oranlar{10, 0, 0, 0} << 18.0
                                << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << true;
    // Total = rounded VAT price × quantity, not net + VAT on net (which would give 3.54).
    QTest::newRow("total from the rounded unit price") << 1.0 << 3.0 << Oranlar{0, 0, 0, 0} << 18.0
                                                      << 0.0 << 3.0 << 1.0 << 1.18 << 3.54 << false;
    // 0.01 × 2 = 0.02, halved to 0.01 in all; the net unit price of 0.005 is expected to round up
    // to 0.01.
    QTest::newRow("net unit price rounds half up") << 0.01 << 2.0 << Oranlar{50, 0, 0, 0} << 0.0
                                                   << 0.01 << 0.01 << 0.01 << 0.01 << 0.02 << true;
}

void TestSatirHesabi::satir()
{
    QFETCH(double, fiyat);
    QFETCH(double, adet);
    QFETCH(Oranlar, oranlar);
    QFETCH(double, kdv);

    const orders::SatirTutarlari t = orders::Hesapla(fiyat, adet, oranlar, kdv);
    QTEST(t.satir.IndirimTutari, "indirim");
    QTEST(t.satir.NetTutar, "net");
    QTEST(t.satir.NetBirimFiyat, "netBirim");
    QTEST(t.kdvDahilBirimFiyat, "kdvDahil");
    QTEST(t.genelTutar, "genel");
    QTEST(orders::IndirimVarmi(oranlar), "indirimSatiri");
}

void TestSatirHesabi::kdvDusDividesAgainEachTime()
{
    QCOMPARE(orders::KdvDus(120), 100.0);
    // Called on its own result, the VAT comes off again: 100 becomes 100 / 1.2. Callers must not
    // apply it twice to the same price.
    QCOMPARE(orders::KdvDus(100), 100 / 1.2);
}

QTEST_APPLESS_MAIN(TestSatirHesabi)
#include "test_satirhesabi.moc"
