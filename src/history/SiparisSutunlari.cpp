/*
 * Builds the column lists of the three order-line grids from one master list, the open balances,
 * and narrows it for each list by changing visibility. Each column's Gorunum sets two flags:
 * visible, and offered in the customisation. Var sets both, Istenirse sets only offered, and Hic
 * and Acan set neither; sutunAc can later switch an Acan column on. siparisSatirGridiKur applies a
 * list with the shared look and footer summaries, and siparisSatirGridi adds the dataset and
 * routes the grid's events to its parent.
 */
#include "history/SiparisSutunlari.h"

#include "history/DurumResimleri.h"
#include "widgets/DataGrid.h"
#include "wire/columns/OrderLines.h"

#include <QHash>

namespace history {

namespace {

namespace cols = wire::columns::order_lines;

enum class Gorunum { Var, Istenirse, Hic, Acan }; // shown, on demand, never, the opener decides

void gorunumVer(GridColumn &c, Gorunum gorunum)
{
    // Example: Istenirse gives visible false and offered true, so the column starts hidden but the
    // user can add it.
    c.visible = gorunum == Gorunum::Var;
    c.offered = gorunum == Gorunum::Var || gorunum == Gorunum::Istenirse;
}

GridColumn kolon(QLatin1StringView field, const QString &caption, int weight, Gorunum gorunum)
{
    GridColumn c;
    c.field = QString(field);
    // A null caption, whether `{}` or the default-constructed `adi`, falls back to the field name,
    // so such a header reads the field's own name.
    c.caption = caption.isNull() ? QString(field) : caption;
    c.weight = weight;
    gorunumVer(c, gorunum);
    return c;
}

GridColumn ortali(GridColumn c)
{
    c.alignment = Qt::AlignCenter;
    return c;
}

// The columns of the open balances, the widest of the three lists.
QList<GridColumn> bakiyeSutunlari()
{
    using G = Gorunum;
    // Never assigned, so it stays null, and every column given it is captioned by its field name,
    // exactly as with `{}`.
    const QString adi; // captioned with the field's name
    QList<GridColumn> c = {
        kolon(cols::VERILISTARIHI, QStringLiteral("Sipariş Tarihi"), 1, G::Var),
        kolon(cols::SIRANO, {}, 0, G::Hic),
        kolon(cols::SIPARISNO, QStringLiteral("Sipariş No"), 0, G::Hic),
        kolon(cols::CARINO, {}, 0, G::Hic),
        kolon(cols::TARIH, QStringLiteral("Tarih"), 1, G::Istenirse),
        kolon(cols::AKTAR, {}, 0, G::Hic),
        kolon(cols::STOKNO, {}, 0, G::Hic),
        kolon(cols::BARKOD, QStringLiteral("Barkod"), 2, G::Var),
        kolon(cols::FINISHKOD, QStringLiteral("FinishKod"), 2, G::Var),
        kolon(cols::OEMNO, QStringLiteral("OEMNo"), 2, G::Var),
        kolon(cols::STOKADI, QStringLiteral("Stok Açıklama"), 3, G::Var),
        kolon(cols::MIKTAR, QStringLiteral("Miktar"), 1, G::Var),
        kolon(cols::BIRIMFIYAT, QStringLiteral("Birim Fiyat"), 1, G::Var),
        kolon(cols::ILKFIYAT, QStringLiteral("İlk Fiyat"), 1, G::Acan),
        kolon(cols::TUTAR, QStringLiteral("Tutar"), 1, G::Var),
        ortali(kolon(cols::INDIRIMYAZI, QStringLiteral("İn.Oranı%"), 2, G::Var)),
        kolon(cols::INDIRIMORANI1, QStringLiteral("İn.Oranı%"), 1, G::Istenirse),
        kolon(cols::INDIRIMORANI2, adi, 1, G::Istenirse),
        kolon(cols::INDIRIMORANI3, adi, 1, G::Istenirse),
        kolon(cols::INDIRIMORANI4, adi, 1, G::Istenirse),
        kolon(cols::INDIRIMTUTAR, QStringLiteral("İndirim Tutar"), 1, G::Hic),
        kolon(cols::NETBIRIMFIYAT, QStringLiteral("Net Fiyat"), 1, G::Var),
        kolon(cols::KDV, adi, 1, G::Var),
        kolon(cols::VERGITUTARI, QStringLiteral("Vergi Tutarı"), 1, G::Var),
        kolon(cols::NETTUTAR, QStringLiteral("Net Tutar"), 1, G::Var),
        kolon(cols::KUR, QStringLiteral("Kur"), 1, G::Istenirse),
        kolon(cols::KURTL, {}, 1, G::Hic),
        kolon(cols::VERENIDNO, {}, 1, G::Hic),
        kolon(cols::SAAT, QStringLiteral("Saat"), 1, G::Istenirse),
        kolon(cols::TESLIMID, {}, 1, G::Hic),
        kolon(cols::KARGOID, {}, 1, G::Hic),
        kolon(cols::ACIKLAMA, QStringLiteral("Açıklama"), 1, G::Istenirse),
        kolon(cols::IDNO, {}, 1, G::Hic),
        kolon(cols::VERENSIRANO, {}, 1, G::Hic),
        kolon(cols::VEREN, QStringLiteral("Veren"), 1, G::Var),
        kolon(cols::CARIKOD, QStringLiteral("Cari Kod"), 1, G::Hic),
        kolon(cols::CARIADI, QStringLiteral("Cari Adı"), 1, G::Hic),
    };
    // The four are appended in the order written here, and that is the order they take in the
    // grid.
    for (QLatin1StringView oem : {cols::OEM1, cols::OEM3, cols::OEM2, cols::OEM4})
        c.append(kolon(oem, adi, 1, G::Istenirse));
    c += {kolon(cols::STOK_STOKNO, {}, 1, G::Hic), kolon(cols::URETICIKODU, {}, 1, G::Hic),
          kolon(cols::DIGERADI, adi, 1, G::Istenirse), kolon(cols::DPKOD, adi, 1, G::Istenirse),
          kolon(cols::MARKA, QStringLiteral("Marka"), 1, G::Istenirse),
          kolon(cols::MODEL, QStringLiteral("Model"), 1, G::Istenirse),
          kolon(cols::ANAGRUP, QStringLiteral("Ana Grup"), 1, G::Istenirse),
          kolon(cols::OZELKOD, QStringLiteral("Özel Kod"), 1, G::Istenirse),
          kolon(cols::PKOD, adi, 1, G::Istenirse),
          kolon(cols::TESLIM, {}, 0, G::Hic),
          kolon(cols::KARGO, {}, 0, G::Hic),
          kolon(cols::TESLIMEDILEN, QStringLiteral("Teslim Edilen"), 1, G::Var),
          kolon(cols::KALAN, QStringLiteral("Kalan Bakiye"), 1, G::Var),
          kolon(cols::STOKHAR_NO, {}, 0, G::Hic),
          kolon(cols::ELDEKI, QStringLiteral("Eldeki"), 1, G::Acan)};
    // The state column comes from durumSutunu rather than kolon, so its flags are whatever that
    // function sets until a list overrides them.
    c.append(durumSutunu(QString(cols::DURUM), QStringLiteral("Durum")));
    c += {kolon(cols::ALINANSIPARIS, adi, 1, G::Acan), kolon(cols::VERILENSIPARIS, adi, 1, G::Acan)};
    return c;
}

void degistir(QList<GridColumn> &c, QLatin1StringView field, Gorunum gorunum)
{
    // Every column with that field is changed, and a field that is not in the list is passed over
    // without error.
    for (GridColumn &column : c) {
        if (column.field == field)
            gorunumVer(column, gorunum);
    }
}

} // namespace

QList<GridColumn> siparisSatirSutunlari(SatirListesi liste)
{
    // Each list starts from the full open balances list; only Bakiyeler takes it unchanged.
    QList<GridColumn> c = bakiyeSutunlari();
    using G = Gorunum;
    switch (liste) {
    case SatirListesi::SiparisAyrintisi:
        // Here the order number can be shown on demand, while the other two lists keep it hidden
        // for good.
        degistir(c, cols::SIPARISNO, G::Istenirse);
        // Includes DURUM, so the detail grid neither shows nor offers the state column.
        for (QLatin1StringView f : {cols::ILKFIYAT, cols::STOKHAR_NO, cols::ELDEKI, cols::DURUM,
                                    cols::ALINANSIPARIS, cols::VERILENSIPARIS})
            degistir(c, f, G::Hic);
        break;
    case SatirListesi::Bakiyeler:
        break;
    case SatirListesi::TumSiparisler:
        // INDIRIMYAZI is dropped and INDIRIMORANI1, which carries the same "İn.Oranı%" caption, is
        // shown in its place, with the other three rates withdrawn.
        for (QLatin1StringView f : {cols::ILKFIYAT, cols::INDIRIMYAZI, cols::INDIRIMORANI2, cols::INDIRIMORANI3,
                                    cols::INDIRIMORANI4, cols::ALINANSIPARIS, cols::VERILENSIPARIS})
            degistir(c, f, G::Hic);
        degistir(c, cols::INDIRIMORANI1, G::Var);
        break;
    }
    return c;
}

DataGrid *siparisSatirGridi(QWidget *parent, SatirListesi liste, data::DataSet &satirlar)
{
    auto *grid = new DataGrid(parent);
    grid->setObjectName(QStringLiteral("cxGrid2"));
    siparisSatirGridiKur(*grid, liste);
    grid->setDataSet(&satirlar);
    // For this to take effect the parent must override eventFilter; Tayrinti_siparis reapplies the
    // proportional widths on each resize of the grid.
    grid->installEventFilter(parent); // the window lays the columns out when the grid is resized
    return grid;
}

void siparisSatirGridiKur(DataGrid &grid, SatirListesi liste)
{
    grid.setColumns(siparisSatirSutunlari(liste));
    grid.setRowHeight(40);
    grid.setHeaderHeight(40);
    grid.setFilterButtons(true);
    grid.setIncrementalSearch(true);
    grid.setCustomisation(true);
    grid.setSummaries({{QString(cols::VERILISTARIHI), SummaryKind::Count, {}},
                       {QString(cols::MIKTAR), SummaryKind::Sum, {}},
                       {QString(cols::KALAN), SummaryKind::Sum, {}}});
}

void sutunAc(DataGrid &grid, const QString &field, bool acik)
{
    if (grid.columnOf(field) < 0)
        return;
    // Visible and offered move together, the same pair that Var sets and Hic clears in gorunumVer.
    grid.setColumnVisible(field, acik);
    grid.setColumnOffered(field, acik);
}

} // namespace history
