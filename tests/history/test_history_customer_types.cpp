/*
 * Builds the open-balance, all-orders and movements windows, and the three order-line column
 * lists, without asking a server. The tests check which columns each customer type and place of
 * use shows and offers. Sessions carry only a customer type and a fixed customer number. Each
 * window gets a default Connection, and movement packets are built in the test itself. gorunenler
 * turns a grid's opener-controlled columns into one string that the data rows compare against.
 */
#include "history/SiparisSutunlari.h"
#include "history/Tbakiyesiparisler.h"
#include "history/Thareket_stok.h"
#include "history/Ttumsiparisler.h"
#include "server/Connection.h"
#include "widgets/DataGrid.h"

#include "wire/DataPacket.h"

#include <QAction>
#include <QDate>
#include <QJsonObject>
#include <QMenu>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace history;

// Lets QTest::addColumn and QFETCH carry these two history enums.
Q_DECLARE_METATYPE(history::BakiyeKullanimi)
Q_DECLARE_METATYPE(history::SatirListesi)

namespace {

TSonucBilgisi oturum(int tip)
{
    TSonucBilgisi s;
    s.setMusteriTipi(tip);
    s.setCARINO(1001);
    return s;
}

// Shown and offered are the same for the columns an opener decides: both or neither.
QString gorunenler(const DataGrid &grid, const QStringList &alanlar)
{
    QStringList acik;
    for (const QString &alan : alanlar) {
        const int i = grid.columnOf(alan);
        // A column both shown and offered is listed plain. One with only one of the two gets a
        // '?', e.g. "ELDEKI?", so the comparison fails. One with neither is left out.
        if (grid.isColumnVisible(alan) && grid.column(i).offered)
            acik.append(alan);
        else if (grid.isColumnVisible(alan) || grid.column(i).offered)
            acik.append(alan + u'?');
    }
    return acik.join(u' ');
}

// Their order here sets the word order in every expected string.
const QStringList acanSutunlari = {u"ILKFIYAT"_s, u"ELDEKI"_s, u"ALINANSIPARIS"_s, u"VERILENSIPARIS"_s, u"DURUM"_s};

} // namespace

// What the customer type and the place of use add to the open balances and to all orders. No
// server is asked: the windows are only built.
class TestHistoryCustomerTypes : public QObject
{
    Q_OBJECT

private slots:
    void openBalances_data()
    {
        QTest::addColumn<BakiyeKullanimi>("kullanim");
        QTest::addColumn<int>("tip");
        QTest::addColumn<QString>("sutunlar");
        QTest::addColumn<bool>("fiyatDegistir");
        using K = BakiyeKullanimi;
        // Type 3 shows none of these columns. In the tab and in customer selection, types 1 and 2
        // also get ALINANSIPARIS and VERILENSIPARIS. Only type 2 gets ILKFIYAT and the
        // price-change item.
        QTest::newRow("modal, dealer") << K::Modal << 0 << u"DURUM"_s << false;
        QTest::newRow("modal, representative") << K::Modal << 1 << u"ELDEKI DURUM"_s << false;
        QTest::newRow("modal, type 2") << K::Modal << 2 << u"ILKFIYAT ELDEKI DURUM"_s << true;
        QTest::newRow("modal, type 3") << K::Modal << 3 << QString() << false;
        QTest::newRow("tab, dealer") << K::Sekme << 0 << u"DURUM"_s << false;
        QTest::newRow("tab, representative") << K::Sekme << 1 << u"ELDEKI ALINANSIPARIS VERILENSIPARIS DURUM"_s << false;
        QTest::newRow("tab, type 2") << K::Sekme << 2 << u"ILKFIYAT ELDEKI ALINANSIPARIS VERILENSIPARIS DURUM"_s
                                     << true;
        QTest::newRow("tab, type 3") << K::Sekme << 3 << QString() << false;
        QTest::newRow("customer selection, type 1") << K::CariSecimi << 1
                                                    << u"ELDEKI ALINANSIPARIS VERILENSIPARIS DURUM"_s << false;
        QTest::newRow("customer selection, type 2")
            << K::CariSecimi << 2 << u"ILKFIYAT ELDEKI ALINANSIPARIS VERILENSIPARIS DURUM"_s << true;
    }

    void openBalances()
    {
        QFETCH(BakiyeKullanimi, kullanim);
        QFETCH(int, tip);
        Connection bagc;
        Tbakiyesiparisler pencere(bagc, oturum(tip), kullanim, nullptr);
        QTEST(gorunenler(*pencere.grid(), acanSutunlari), "sutunlar");
        QTEST(pencere.fiyatDegistirItem()->isVisible(), "fiyatDegistir");
        const auto *kapat = pencere.findChild<QPushButton *>(u"Button1"_s);
        // The close button is hidden only when the window is used as a tab.
        QCOMPARE(kapat->isVisibleTo(&pencere), kullanim != BakiyeKullanimi::Sekme);
    }

    void allOrders_data()
    {
        QTest::addColumn<int>("tip");
        QTest::addColumn<QString>("sutunlar");
        QTest::newRow("dealer") << 0 << u"DURUM"_s;
        QTest::newRow("representative") << 1 << u"ELDEKI DURUM"_s;
        // All orders gives type 2 the same columns as type 1, without ILKFIYAT.
        QTest::newRow("type 2") << 2 << u"ELDEKI DURUM"_s;
        QTest::newRow("type 3") << 3 << QString();
    }

    void allOrders()
    {
        QFETCH(int, tip);
        Connection bagc;
        Ttumsiparisler pencere(bagc, oturum(tip), 0, nullptr);
        QTEST(gorunenler(*pencere.grid(), acanSutunlari), "sutunlar");
    }

    // An item without movements opens an empty window whose footer counts 0; a packet that
    // cannot be read opens it empty too.
    void movementsWindow_data()
    {
        QTest::addColumn<QJsonObject>("packet");
        QTest::addColumn<int>("satir");
        QTest::addColumn<QString>("sayim");
        using wire::ColumnType;
        // Each newRow stores the QJsonObject toJson returned at that point, so the empty row keeps
        // no lines after rows are added.
        wire::PacketWriter yaz({{u"TARIH"_s, ColumnType::Date}, {u"MIKTAR"_s, ColumnType::Float},
                                {u"NETBIRIMFIYAT"_s, ColumnType::Float}});
        QTest::newRow("no movements") << yaz.toJson() << 0 << u"0"_s;
        yaz.addRow({QDate(2024, 5, 2), 3.0, 10.0});
        yaz.addRow({QDate(2024, 5, 3), 1.0, 20.0});
        QTest::newRow("two movements") << yaz.toJson() << 2 << u"2"_s;
        // "columns" given as a number cannot be read as a packet; the window still opens, empty.
        QTest::newRow("unreadable") << QJsonObject{{u"columns"_s, 5}} << 0 << u"0"_s;
    }

    void movementsWindow()
    {
        QFETCH(QJsonObject, packet);
        const auto pencere = Thareket_stok::Ac(nullptr, packet);
        QTEST(pencere->har().recordCount(), "satir");
        // The MIKTAR footer shows the row count, not the sum: the two rows with amounts 3 and 1
        // give "2", not "4".
        QTEST(pencere->grid()->footerText(u"MIKTAR"_s), "sayim");
        QCOMPARE(pencere->windowTitle(), u"Stok Hareketleri"_s);
    }

    // The three lists differ in a few columns of the same packet.
    void listsOfOrderLines_data()
    {
        QTest::addColumn<SatirListesi>("liste");
        QTest::addColumn<QString>("gorunen");
        QTest::addColumn<QString>("istenirse");
        QTest::newRow("order detail") << SatirListesi::SiparisAyrintisi << u"INDIRIMYAZI"_s << u"SIPARISNO INDIRIMORANI1"_s;
        QTest::newRow("balances") << SatirListesi::Bakiyeler << u"INDIRIMYAZI DURUM"_s << u"INDIRIMORANI1"_s;
        QTest::newRow("all orders") << SatirListesi::TumSiparisler << u"INDIRIMORANI1 DURUM"_s << QString();
    }

    void listsOfOrderLines()
    {
        QFETCH(SatirListesi, liste);
        QStringList gorunen, istenirse;
        for (const GridColumn &c : siparisSatirSutunlari(liste)) {
            // Only these four fields are compared; every other column is skipped.
            if (!QStringList{u"INDIRIMYAZI"_s, u"INDIRIMORANI1"_s, u"SIPARISNO"_s, u"DURUM"_s}.contains(c.field))
                continue;
            // Visibility is tested first, so a column that is both visible and offered counts as
            // visible only.
            if (c.visible)
                gorunen.append(c.field);
            else if (c.offered)
                istenirse.append(c.field);
        }
        QTEST(gorunen.join(u' '), "gorunen");
        QTEST(istenirse.join(u' '), "istenirse");
    }
};

QTEST_MAIN(TestHistoryCustomerTypes)
#include "test_history_customer_types.moc"
