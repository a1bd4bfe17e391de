/*
 * Checks the order history's money arithmetic and the two windows that show it. The totals and
 * net-price cases call the plain functions with the C locale in `c`, so their expected strings use
 * "." for decimals and "," for thousands. The dialog and order-detail cases format through the
 * Turkish default that initTestCase sets, so they expect "," decimals. Order lines are built as
 * TUTAR/INDIRIMTUTAR pairs by satirlar and loaded into a data::DataSet, the same way the detail
 * window's own cart is filled.
 */
#include "data/DataSet.h"
#include "history/NetHesapla.h"
#include "history/SiparisToplam.h"
#include "history/Tayrinti_siparis.h"
#include "history/Tfiyatdegistir.h"
#include "SatirFixture.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace history;

namespace {

using Tutarlar = QList<QPair<QVariant, QVariant>>; // TUTAR, INDIRIMTUTAR of each line

// Each pair becomes one row hash. A default QVariant is passed on unchanged, which is how the
// null-amount case reaches the totals code.
QJsonObject satirlar(const Tutarlar &tutarlar)
{
    QList<QVariantHash> rows;
    for (const auto &[tutar, indirim] : tutarlar)
        rows.append({{u"TUTAR"_s, tutar}, {u"INDIRIMTUTAR"_s, indirim}});
    return siparisSatirlari(rows);
}

const QLocale c(QLocale::C);

} // namespace

class TestHistoryTotals : public QObject
{
    Q_OBJECT

private slots:
    // This is set once for the whole run, and every widget-text expectation below depends on it.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey)); }

    void orderTotals_data()
    {
        QTest::addColumn<bool>("yuklu");
        QTest::addColumn<Tutarlar>("tutarlar");
        // Worked from "two lines": T = 100 + 50.50 = 150.50, I = 10, N = 150.50 − 10 = 140.50, V =
        // 140.50 × 0.20 = 28.10, G = 140.50 + 28.10 = 168.60. The same 20 % tax shows in every
        // row.
        QTest::addColumn<QStringList>("beklenen"); // T, I, N, V, G
        QTest::newRow("two lines") << true << Tutarlar{{100.0, 10.0}, {50.50, 0.0}}
                                   << QStringList{u"150.50"_s, u"10.00"_s, u"140.50"_s, u"28.10"_s, u"168.60"_s};
        QTest::newRow("no lines") << true << Tutarlar{}
                                  << QStringList{u"0.00"_s, u"0.00"_s, u"0.00"_s, u"0.00"_s, u"00.00"_s};
        QTest::newRow("never loaded") << false << Tutarlar{}
                                      << QStringList{u"0.00"_s, u"0.00"_s, u"0.00"_s, u"0.00"_s, u"00.00"_s};
        QTest::newRow("null amounts count as 0") << true << Tutarlar{{4.58, QVariant()}, {QVariant(), QVariant()}}
                                                 << QStringList{u"4.58"_s, u"0.00"_s, u"4.58"_s, u"0.92"_s, u"05.50"_s};
        // Each 0.005 line is rounded to 0.01 as it is added, so T = 0.03 instead of rounding the
        // summed 0.015 once. Then V = 0.03 × 0.20 = 0.006, shown as 0.01, and G = 0.04.
        QTest::newRow("rounded after every line") << true << Tutarlar{{0.005, 0.0}, {0.005, 0.0}, {0.005, 0.0}}
                                                  << QStringList{u"0.03"_s, u"0.00"_s, u"0.03"_s, u"0.01"_s, u"00.04"_s};
    }

    void orderTotals()
    {
        QFETCH(bool, yuklu);
        QFETCH(Tutarlar, tutarlar);
        QFETCH(QStringList, beklenen);
        data::DataSet sepet;
        // With yuklu false the dataset is never filled, and the totals must still come out as
        // zeros.
        if (yuklu)
            sepet.copyFromReader(satirlar(tutarlar));
        const ToplamMetinleri m = toplamMetinleri(siparisToplamlari(sepet), c);
        QCOMPARE((QStringList{m.toplam, m.indirim, m.net, m.vergi, m.genel}), beklenen);
    }

    void netPrice_data()
    {
        QTest::addColumn<double>("fiyat");
        QTest::addColumn<double>("indirim");
        QTest::addColumn<QString>("net");
        QTest::addColumn<QString>("kdvDahil");
        QTest::newRow("10 % off 100") << 100.0 << 10.0 << u"90.00"_s << u"108.00"_s;
        // The rate is clamped to 100, so the net and the tax-inclusive price are both zero.
        QTest::newRow("150 % counts as 100") << 100.0 << 150.0 << u"00.00"_s << u"00.00"_s;
        QTest::newRow("no discount") << 100.0 << 0.0 << u"100.00"_s << u"120.00"_s;
        // A negative rate is clamped to 0. The net is 5.00, and with 20 % tax the price is 6.00.
        QTest::newRow("a negative rate counts as 0") << 5.0 << -10.0 << u"05.00"_s << u"06.00"_s;
        // 12500 × 0.80 = 10000 and 10000 × 1.20 = 12000. The C locale groups thousands with ",".
        QTest::newRow("thousands") << 12500.0 << 20.0 << u"10,000.00"_s << u"12,000.00"_s;
    }

    void netPrice()
    {
        QFETCH(double, fiyat);
        QFETCH(double, indirim);
        const NetFiyat n = NetHesapla(fiyat, indirim);
        QTEST(netMetni(n.net, c), "net");
        QTEST(netMetni(n.kdvDahil, c), "kdvDahil");
    }

    // Typing into the price dialog updates both labels in the user's separators; the rate it hands
    // back stays within 0 and 100.
    void priceDialogFollowsTyping()
    {
        Tfiyatdegistir dialog(80, 0, nullptr);
        auto *fiyat = dialog.findChild<QLineEdit *>(u"_fiyat"_s);
        auto *iskonto = dialog.findChild<QLineEdit *>(u"_iskonto"_s);
        auto *net = dialog.findChild<QLabel *>(u"LBLNET"_s);
        auto *kdv = dialog.findChild<QLabel *>(u"LABELKDV"_s);
        QCOMPARE(net->text(), u"Net Fiyat:"_s); // until the first key
        // keyClicks types at the cursor without replacing the text, so the field is emptied first
        // to hold exactly "100".
        fiyat->clear();
        QTest::keyClicks(fiyat, u"100"_s);
        QTest::keyClicks(iskonto, u"10"_s);
        QCOMPARE(net->text(), u"90,00"_s);
        QCOMPARE(kdv->text(), u"108,00"_s);
        // The rate field is cleared for the same reason; otherwise "150" would follow the earlier
        // "10".
        iskonto->clear();
        QTest::keyClicks(iskonto, u"150"_s);
        QCOMPARE(net->text(), u"00,00"_s);
        // The rate handed back is the clamped 100, not the typed 150.
        QCOMPARE(dialog.iskonto(), 100.0);
        QCOMPARE(dialog.fiyat(), 100.0);
    }

    // The order detail shows the totals and the footer; a window whose fetches were skipped
    // opens empty with zero totals.
    void detailWindow_data()
    {
        QTest::addColumn<bool>("yuklu");
        QTest::addColumn<QString>("saticiNotu");
        QTest::addColumn<QString>("genel");
        QTest::addColumn<QString>("bizim");
        QTest::newRow("loaded, seller's note") << true << u"Cuma kargoda"_s << u"168,60"_s
                                               << u"Hazırlanıyor\n----------------------\nSatıcı Notu:\nCuma kargoda"_s;
        // A note of only spaces counts as blank. The separator and the "Satıcı Notu:" heading are
        // then left out, and only the text given to setBizimMesaj shows.
        QTest::newRow("blank seller's note") << true << u"   "_s << u"168,60"_s << u"Hazırlanıyor"_s;
        // Without loading, no line or footer text is set. SepetHesapla still runs, giving a zero
        // grand total and empty fields.
        QTest::newRow("fetches skipped") << false << QString() << u"00,00"_s << QString();
    }

    void detailWindow()
    {
        QFETCH(bool, yuklu);
        QFETCH(QString, saticiNotu);
        Tayrinti_siparis pencere(nullptr);
        if (yuklu) {
            pencere.sepet().copyFromReader(satirlar({{100.0, 10.0}, {50.50, 0.0}}));
            pencere.asagi().setKargo(u"Yurtiçi & Aras"_s);
            pencere.asagi().setBizimMesaj(u"Hazırlanıyor"_s);
            pencere.asagi().setSaticiNotu(saticiNotu);
        }
        pencere.SepetHesapla();
        QTEST(pencere.findChild<QLabel *>(u"geneltoplaml"_s)->text(), "genel");
        QTEST(pencere.findChild<QPlainTextEdit *>(u"_bizim"_s)->toPlainText(), "bizim");
        QCOMPARE(pencere.findChild<QLabel *>(u"_kargo"_s)->text(), yuklu ? u"Yurtiçi & Aras"_s : QString());
        QCOMPARE(pencere.findChild<QLabel *>(u"_kargo"_s)->textFormat(), Qt::PlainText); // "&" stays an ampersand
    }

    // "Excel Kaydet" writes the lines to the chosen file, as a workbook.
    void detailExport()
    {
        QTemporaryDir dir;
        Tayrinti_siparis pencere(nullptr);
        pencere.sepet().copyFromReader(satirlar({{100.0, 10.0}, {50.50, 0.0}}));
        // The file prompt is replaced by a lambda that returns a path in the temporary directory,
        // so no dialog opens.
        pencere.setDosyaSor([&](QWidget *) { return dir.filePath(u"siparis.xls"_s); });
        QTest::mouseClick(pencere.findChild<QPushButton *>(u"Button2"_s), Qt::LeftButton);
        // The prompt returned "siparis.xls", but the file checked is "siparis.xlsx". The export is
        // expected to write the workbook under the .xlsx extension.
        QVERIFY(QFileInfo(dir.filePath(u"siparis.xlsx"_s)).size() > 0);
    }
};

QTEST_MAIN(TestHistoryTotals)
#include "test_history_totals.moc"
