/*
 * Assembles the column lists of the two stock grids from shared pieces. bas opens both lists and
 * orta follows it; son closes both with the discount, net price and VAT-inclusive price. The new
 * stocks list puts its list and campaign price columns between orta and son. The campaign list
 * puts a picture column after bas, puts the former and campaign prices and the Yeni and Kampanyalı
 * columns after orta, and adds a status column after son.
 */
#include "catalogue/IcerikStokKolonlari.h"

#include "catalogue/StokListesiKolonlar.h"
#include "widgets/Artwork.h"
#include "wire/columns/CampaignStocks.h"
#include "wire/columns/StokListesi.h"

namespace {

namespace k = wire::columns::stokListesi;

GridColumn ortali(QLatin1StringView field, const QString &caption, int weight)
{
    GridColumn c = kolon(field, caption, weight, true, ColumnKind::Text);
    c.alignment = Qt::AlignCenter;
    return c;
}

GridColumn stokNo()
{
    // Hidden in both lists yet needed there, since opening a row reads STOK_STOKNO from the
    // focused row.
    GridColumn c = gizli(k::STOK_STOKNO, 1);
    c.focusable = false;
    return c;
}

// The columns both lists open with, up to the picture column of the campaign list.
QList<GridColumn> bas()
{
    return {
        kolon(k::OEM1, QStringLiteral("Oem1"), 2, false),
        kolon(k::OEM2, QStringLiteral("Oem2"), 2, false),
        kolon(k::OEM3, QStringLiteral("Oem3"), 2, false),
        kolon(k::BARKOD, QStringLiteral("Barkod"), 2, true),
        kolon(k::ADI, QStringLiteral("Açıklama"), 3, true),
        kolon(k::OEM4, QStringLiteral("Oem4"), 2, false),
        stokNo(),
    };
}

// From "Finish Kod" to the hidden order columns, the same in both lists.
QList<GridColumn> orta()
{
    return {
        kolon(k::FINISHKOD, QStringLiteral("Finish Kod"), 2, true),
        kolon(k::URETICIKODU, QStringLiteral("Üretici Kod"), 2, false),
        gizli(k::BARKOD_BARKODNO, 1),
        kolon(k::DIGERADI, QStringLiteral("Diğer Adı"), 3, false),
        gizli(k::DPKOD, 2),
        kolon(k::OEMNO, QStringLiteral("Oem No"), 2, false),
        kolon(k::BIRIM, QStringLiteral("Birim"), 1, true),
        kolon(k::MARKA, QStringLiteral("Marka"), 2, true),
        kolon(k::MODEL, QStringLiteral("Model"), 2, true),
        kolon(k::ANAGRUP, QStringLiteral("Ana Grup"), 2, false),
        kolon(k::OZELKOD, QStringLiteral("Özel Kod"), 2, false),
        gizli(k::KALAN, 1),
        gizli(k::PKOD, 1),
        gizli(k::KDV, 1, true),
        gizli(k::ALINANSIPARIS, 1),
        gizli(k::VERILENSIPARIS, 1),
    };
}

QList<GridColumn> son()
{
    return {
        ortali(k::INDIRIMYAZI, QStringLiteral("İndirim Oran"), 2),
        kolon(k::NETFIYAT, QStringLiteral("Net Fiyatı"), 2, true, ColumnKind::Text),
        kolon(k::KDVDAHIL, QStringLiteral("KDV Dahil Fiyat"), 2, true, ColumnKind::Text),
    };
}

} // namespace

QList<GridColumn> yeniStokKolonlari()
{
    QList<GridColumn> kolonlar = bas() + orta();
    // Here FIYAT is captioned "Liste Fiyatı2", while LISTEFIYAT1 carries the plain "Liste Fiyatı"
    // caption.
    kolonlar += {
        kolon(k::FIYAT, QStringLiteral("Liste Fiyatı2"), 2, false, ColumnKind::Text),
        evetHayir(k::K, QStringLiteral("Kampanyalı")),
        kolon(k::LISTEFIYAT1, QStringLiteral("Liste Fiyatı"), 2, true, ColumnKind::Text),
        kolon(k::KAMPFIYAT, QStringLiteral("Kampanyalı Fiyatı"), 2, true, ColumnKind::Text),
    };
    return kolonlar + son();
}

QList<GridColumn> kampanyaliStokKolonlari()
{
    GridColumn resim = kolon(k::RESIM, QStringLiteral("Resim"), 1, true, ColumnKind::PictureIcon);
    // Value 1 gets the picture icon, with "Var" as its description.
    resim.withIcon(1, QIcon(artwork::resimVarIkonu()), QStringLiteral("Var"));
    resim.alignment = Qt::AlignCenter;
    QList<GridColumn> kolonlar = bas();
    kolonlar.append(resim);
    kolonlar += orta();
    // ESKIFIYAT comes from the campaign stocks column names, not from stokListesi, and takes the
    // "Liste Fiyatı" caption here.
    kolonlar += {
        kolon(wire::columns::campaign_stocks::ESKIFIYAT, QStringLiteral("Liste Fiyatı"), 2, true, ColumnKind::Text),
        kolon(k::FIYAT, QStringLiteral("Kampanyalı Fiyatı"), 2, true, ColumnKind::Text),
        evetHayir(k::Y, QStringLiteral("Yeni")),
        evetHayir(k::K, QStringLiteral("Kampanyalı")),
    };
    kolonlar += son();
    // Only the campaign list ends with the status column.
    kolonlar.append(durumKolonu(k::DURUM, QStringLiteral("Durum"), false));
    return kolonlar;
}
