/*
 * Exercises the Tstokayarinti stock detail dialog through its child widgets, found by object name.
 * Each case fills a one-row data set with stokSatiri or sepetSatiri and opens the dialog with Ac
 * or the plain constructor. It loads the dialog with doldur in one of the Kip modes, then types
 * keys or reads labels, TutarEdit texts and the dialog's getters. initTestCase sets a Turkish
 * default locale and a web root, so amounts are expected as "1.475,00" and picture addresses start
 * with that root. The TutarEdit amount editor is also checked on its own.
 */
#include "cart/Tstokayarinti.h"
#include "data/DataSet.h"
#include "widgets/AsyncResim.h"
#include "widgets/TutarEdit.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>

using orders::Tstokayarinti;
using Kip = Tstokayarinti::Kip;

namespace {

// A column description in the shape DataSet::SetData reads: a name and a type string.
QJsonObject column(const char *name, const char *type)
{
    return {{QStringLiteral("name"), QLatin1String(name)}, {QStringLiteral("type"), QLatin1String(type)}};
}

// One stock row and one cart row, with the fields each opener reads.
void stokSatiri(data::DataSet &ds, double fiyat, double ind1, double ind2, double kdv, int k)
{
    // Fourteen columns in the same order as the fourteen row values below. IND3 and IND4 are
    // always 0, and the discount text is always "10+5".
    const QJsonArray columns = {column("STOK_STOKNO", "integer"), column("ADI", "string"),
                                column("BARKOD", "string"), column("MARKA", "string"),
                                column("FINISHKOD", "string"), column("MODEL", "string"),
                                column("KDV", "float"), column("K", "integer"), column("FIYAT", "float"),
                                column("IND1", "float"), column("IND2", "float"), column("IND3", "float"),
                                column("IND4", "float"), column("INDIRIMYAZI", "string")};
    // The stock number is fixed at 42, the same id the tests pass to Ac.
    const QJsonArray row = {42, u"FREN BALATASI"_qs, u"B-42"_qs, u"TOLVAR"_qs, u"F42"_qs, u"M1"_qs, kdv, k, fiyat, ind1, ind2,
                            0, 0, u"10+5"_qs};
    ds.SetData({{QStringLiteral("columns"), columns}, {QStringLiteral("rows"), QJsonArray{row}}});
    // Positions on the only row, which doldur then reads.
    ds.first();
}

void sepetSatiri(data::DataSet &ds)
{
    const QJsonArray columns = {column("SIRANO", "integer"), column("STOKADI", "string"),
                                column("BARKOD", "string"), column("MARKA", "string"),
                                column("FINISHKOD", "string"), column("MODEL", "string"),
                                column("KDV", "float"), column("BIRIMFIYAT", "float"), column("MIKTAR", "float"),
                                column("INDIRIMORANI1", "float"), column("INDIRIMORANI2", "float"),
                                column("INDIRIMORANI3", "float"), column("INDIRIMORANI4", "float")};
    // The row holds SIRANO 7, 18 % VAT, a unit price of 50, quantity 4 and a first discount rate
    // of 10.
    const QJsonArray row = {7, u"FILTRE"_qs, u"B-7"_qs, u"TOLVAR"_qs, u"F7"_qs, u"M7"_qs, 18, 50, 4, 10, 0, 0, 0};
    ds.SetData({{QStringLiteral("columns"), columns}, {QStringLiteral("rows"), QJsonArray{row}}});
    ds.first();
}

template <class T>
T *child(QWidget &dialog, const char *name)
{
    // qFatal aborts the run, so a renamed control fails at once instead of being used as null.
    T *widget = dialog.findChild<T *>(QLatin1String(name));
    if (!widget)
        qFatal("no control %s", name);
    return widget;
}

} // namespace

class TestStokayarinti : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void workedNumbers_data();
    void workedNumbers();
    void f4TakesVatOutEachPress();
    void openingModes_data();
    void openingModes();
    void cartLineKeepsQuantityAndRates();
    void keys();
    void amountEditor();
    void itemPictureIsHandedIn();
    void webPictureAddress();
};

void TestStokayarinti::initTestCase()
{
    // Amounts are compared as Turkish-formatted text, with a comma for decimals and a point for
    // thousands.
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    // webPictureAddress expects its picture URLs to begin with this root.
    qputenv("TOLVAR_WEB_ROOT", "http://127.0.0.1:9/");
}

void TestStokayarinti::workedNumbers_data()
{
    QTest::addColumn<double>("fiyat");
    QTest::addColumn<int>("adet");
    QTest::addColumn<double>("ind1");
    QTest::addColumn<double>("ind2");
    QTest::addColumn<QString>("indtutar");
    QTest::addColumn<QString>("kdvdahil");
    QTest::addColumn<QString>("genel");
    QTest::addColumn<bool>("indirimSatiri");

    // An empty expected discount text means no discount amount is written at all.
    QTest::newRow("100 x 3, no rates") << 100.0 << 3 << 0.0 << 0.0 << QString() << u"118,00"_qs << u"354,00"_qs
                                       << false;
    QTest::newRow("100 x 2, 10 and 5 %") << 100.0 << 2 << 10.0 << 5.0 << u"29,00"_qs << u"100,89"_qs
                                         << u"201,78"_qs << true;
    // The 1 % still lowers the price, 100 → 99 → 116.82 with 18 % VAT, yet the discount amount and
    // its heading are expected to be hidden.
    QTest::newRow("lone 1 %") << 100.0 << 1 << 1.0 << 0.0 << u"1,00"_qs << u"116,82"_qs << u"116,82"_qs
                              << false;
    // 1,250 × 1.18 = 1,475, and × 10 = 14,750, written with thousands points.
    QTest::newRow("1 250 x 10") << 1250.0 << 10 << 0.0 << 0.0 << QString() << u"1.475,00"_qs
                                << u"14.750,00"_qs << false;
}

void TestStokayarinti::workedNumbers()
{
    QFETCH(double, fiyat);
    QFETCH(int, adet);
    QFETCH(double, ind1);
    QFETCH(double, ind2);

    data::DataSet stok;
    stokSatiri(stok, fiyat, ind1, ind2, 18, 0);
    auto dialog = Tstokayarinti::Ac(nullptr, 42);
    dialog->doldur(Kip::StokListesi, stok, 5);
    dialog->show();
    // The quantity is typed into the spin box, so the totals must follow edits made after doldur.
    QTest::keyClicks(child<QSpinBox>(*dialog, "adet"), QString::number(adet));

    QTEST(child<TutarEdit>(*dialog, "indtutar")->text(), "indtutar");
    QTEST(child<TutarEdit>(*dialog, "kdvdahiltutar")->text(), "kdvdahil");
    QTEST(child<TutarEdit>(*dialog, "geneltutar")->text(), "genel");
    // The discount amount and the discount heading are shown or hidden together.
    QTEST(!child<TutarEdit>(*dialog, "indtutar")->isHidden(), "indirimSatiri");
    QTEST(!child<QLabel>(*dialog, "indirimoran")->isHidden(), "indirimSatiri");
}

void TestStokayarinti::f4TakesVatOutEachPress()
{
    data::DataSet stok;
    stokSatiri(stok, 120, 0, 0, 20, 0);
    auto dialog = Tstokayarinti::Ac(nullptr, 42);
    dialog->doldur(Kip::StokListesi, stok, 5);
    dialog->show();
    auto *fiyat = child<TutarEdit>(*dialog, "birimfiyat");

    // F4 treats the field as VAT-inclusive: 120 / 1.2 = 100. The total stays 120,00 because 100
    // plus 20 % VAT is 120 again.
    QTest::keyClick(fiyat, Qt::Key_F4);
    QCOMPARE(fiyat->text(), u"100,00"_qs);
    QCOMPARE(child<TutarEdit>(*dialog, "geneltutar")->text(), u"120,00"_qs);
    // A second press divides again: 100 / 1.2 = 83.333…, shown and returned as 83.33.
    QTest::keyClick(fiyat, Qt::Key_F4);
    QCOMPARE(fiyat->text(), u"83,33"_qs);
    QCOMPARE(dialog->birimFiyat(), 83.33);
}

void TestStokayarinti::openingModes_data()
{
    // kip is held as an int in the table and cast back to Kip in openingModes.
    QTest::addColumn<int>("kip");
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("musteriTipi");
    QTest::addColumn<QString>("fiyatBasligi");
    QTest::addColumn<QString>("indirimBasligi");
    QTest::addColumn<bool>("oranPaneli");
    QTest::addColumn<bool>("fiyatAcik");
    QTest::addColumn<double>("fiyat");

    // A positive K switches the headings to the campaign wording; a negative K leaves the price at
    // 0 and the discount heading bare. In the stock list, customer type 5 keeps the rate panel
    // hidden and the price read-only, while types 1 and 2 open them. In campaign stocks, type 1
    // gets an editable price but no rate panel.
    const QString fiyat = QStringLiteral("Fiyat:");
    const QString kampanya = QStringLiteral("Kampanyalı Fiyat:");
    QTest::newRow("stock list, dealer") << int(Kip::StokListesi) << 0 << 5 << fiyat << u"İndirim: %10+5"_qs
                                        << false << false << 80.0;
    QTest::newRow("stock list, representative") << int(Kip::StokListesi) << 0 << 1 << fiyat
                                                 << u"İndirim: %10+5"_qs << true << true << 80.0;
    QTest::newRow("stock list, campaign") << int(Kip::StokListesi) << 2 << 2 << kampanya
                                          << u"Kampanyalı 10+5"_qs << true << true << 80.0;
    QTest::newRow("stock list, negative K fills nothing") << int(Kip::StokListesi) << -1 << 5 << fiyat
                                                          << u"İndirim:"_qs << false << false << 0.0;
    QTest::newRow("new stocks") << int(Kip::YeniStoklar) << 0 << 2 << fiyat << u"İndirim:  % 10+5"_qs << true
                                << true << 80.0;
    QTest::newRow("new stocks, campaign") << int(Kip::YeniStoklar) << 1 << 5 << kampanya
                                          << u"Kampanyalı 10+5"_qs << false << false << 80.0;
    QTest::newRow("campaign stocks, representative") << int(Kip::KampanyaliStoklar) << 0 << 1 << kampanya
                                                     << u"Kampanyalı 10+5"_qs << false << true << 80.0;
}

void TestStokayarinti::openingModes()
{
    QFETCH(int, kip);
    QFETCH(int, k);
    QFETCH(int, musteriTipi);

    data::DataSet stok;
    stokSatiri(stok, 80, 10, 5, 18, k);
    // Built without Ac and never shown; the labels and getters are read right after doldur.
    Tstokayarinti dialog(nullptr);
    dialog.doldur(Kip(kip), stok, musteriTipi);

    QTEST(child<QLabel>(dialog, "Label2")->text(), "fiyatBasligi");
    QTEST(child<QLabel>(dialog, "indirimoran")->text(), "indirimBasligi");
    // The rate panel, the price and the first rate editor follow the mode and customer type as the
    // table gives them.
    QTEST(!child<QWidget>(dialog, "GridPanel2")->isHidden(), "oranPaneli");
    QTEST(!child<TutarEdit>(dialog, "birimfiyat")->isReadOnly(), "fiyatAcik");
    QTEST(!child<TutarEdit>(dialog, "edindirim1")->isReadOnly(), "fiyatAcik");
    QTEST(dialog.birimFiyat(), "fiyat");
    QCOMPARE(child<QLabel>(dialog, "adi")->text(), u"FREN BALATASI"_qs);
    QCOMPARE(dialog.kdvoran(), 18.0);
    // The quantity starts at 1 whenever the dialog opens from a stock row.
    QCOMPARE(dialog.miktar(), 1.0);
}

void TestStokayarinti::cartLineKeepsQuantityAndRates()
{
    data::DataSet sepet;
    sepetSatiri(sepet);
    Tstokayarinti dialog(nullptr);
    // SepetSatiri reads the cart's own column names, such as STOKADI, BIRIMFIYAT and MIKTAR. It
    // keeps the line's quantity of 4 rather than starting at 1.
    dialog.doldur(Kip::SepetSatiri, sepet, 1);
    dialog.show();

    QCOMPARE(dialog.miktar(), 4.0);
    QCOMPARE(dialog.birimFiyat(), 50.0);
    QCOMPARE(dialog.oranlar()[0], 10.0);
    QCOMPARE(child<QLabel>(dialog, "adi")->text(), u"FILTRE"_qs);
    // The cart row carries no discount text, so the heading is expected bare.
    QCOMPARE(child<QLabel>(dialog, "indirimoran")->text(), u"İndirim:"_qs);
    // 200 less 10 % = 180, 45 a piece, 53.10 with VAT, 212.40 for four
    QCOMPARE(child<TutarEdit>(dialog, "geneltutar")->text(), u"212,40"_qs);
}

void TestStokayarinti::keys()
{
    data::DataSet stok;
    stokSatiri(stok, 100, 0, 0, 18, 0);
    Tstokayarinti dialog(nullptr);
    dialog.doldur(Kip::StokListesi, stok, 1);
    dialog.show();

    // Return in the price field and Escape on the dialog are both expected to leave it open.
    QTest::keyClick(child<TutarEdit>(dialog, "birimfiyat"), Qt::Key_Return);
    QVERIFY(dialog.isVisible());
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(dialog.isVisible());

    auto *adet = child<QSpinBox>(dialog, "adet");
    // Typing 0 is accepted as a quantity of zero, and the total is then blank rather than 0,00.
    QTest::keyClicks(adet, QStringLiteral("0"));
    QCOMPARE(dialog.miktar(), 0.0);
    QCOMPARE(child<TutarEdit>(dialog, "geneltutar")->text(), QString());
    // Text that is not a number makes miktar fall back to 1.
    adet->findChild<QLineEdit *>()->setText(QStringLiteral("x"));
    QCOMPARE(dialog.miktar(), 1.0);

    // Return in the quantity box is the key that accepts the dialog.
    QTest::keyClick(adet, Qt::Key_Return);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void TestStokayarinti::amountEditor()
{
    TutarEdit edit;
    // 1.005 is expected to round up to 1,01, although it has no exact binary form.
    edit.setValue(1.005);
    QCOMPARE(edit.text(), u"1,01"_qs);
    QCOMPARE(edit.value(), 1.01);
    // Zero shows as an empty field, while value() still reads 0.
    edit.setValue(0);
    QCOMPARE(edit.text(), QString());
    QCOMPARE(edit.value(), 0.0);
    edit.setValue(1234567.5);
    QCOMPARE(edit.text(), u"1.234.567,50"_qs);
    QCOMPARE(edit.value(), 1234567.5);

    edit.clear();
    QTest::keyClicks(&edit, QStringLiteral("12a,345"));
    QCOMPARE(edit.text(), u"12,34"_qs); // letters and a third decimal are refused
    QCOMPARE(edit.value(), 12.34);
}

void TestStokayarinti::itemPictureIsHandedIn()
{
    data::DataSet stok;
    stokSatiri(stok, 10, 0, 0, 20, 0);
    QPixmap resim(7, 5);
    resim.fill(Qt::red);
    auto dialog = Tstokayarinti::Ac(nullptr, 42);
    // The picture handed to doldur is shown as given, keeping its 7 × 5 size.
    dialog->doldur(Kip::StokListesi, stok, 5, resim);
    QCOMPARE(child<ResimKutusu>(*dialog, "Image1")->resim().size(), QSize(7, 5));
}

void TestStokayarinti::webPictureAddress()
{
    // Ac puts the stock number into the picture address; the plain constructor below gives id=0.
    auto listed = Tstokayarinti::Ac(nullptr, 42);
    listed->show();
    QCOMPARE(child<TAsyncResim>(*listed, "AsyncResim1")->Url(), u"http://127.0.0.1:9/resimgoster.ashx?id=42"_qs);

    Tstokayarinti plain(nullptr);
    plain.show();
    QCOMPARE(child<TAsyncResim>(plain, "AsyncResim1")->Url(), u"http://127.0.0.1:9/resimgoster.ashx?id=0"_qs);
}

QTEST_MAIN(TestStokayarinti)
#include "test_stokayarinti.moc"
