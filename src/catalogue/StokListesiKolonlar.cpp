/*
 * Builds the column list of the stock grid. Small factories give each column its field, caption,
 * weight, visibility, kind and alignment, and stokKolonlari puts them together in display order.
 * Most columns are plain text; a few carry icons (picture, yes/no) and one is drawn by hand. The
 * drawn "Fiyat Bilgisi" column holds the data set by reference, so the set passed in must live as
 * long as the columns do, and each paint reads the row's four prices again.
 */
#include "catalogue/StokListesiKolonlar.h"

#include "data/DataSet.h"
#include "data/Money.h"
#include "widgets/Artwork.h"
#include "widgets/GridStyles.h"
#include "wire/columns/StokListesi.h"

#include <QPainter>
#include <QStyle>

namespace {

namespace k = wire::columns::stokListesi;

// The pattern used for every price line of the drawn column: grouped thousands and two decimals.
const QString paraBicimi = QStringLiteral("#,###,##0.00");

// Reads a number of one row by field name. A field the packet lacks reads as 0, so the price text
// still draws with 0 on that line and does not fail.
double sayi(const data::DataSet &stok, int row, QLatin1StringView field)
{
    const data::Field *f = stok.fieldByName(field);
    return f ? stok.number(row, f->index()) : 0;
}

} // namespace

GridColumn kolon(QLatin1StringView field, const QString &caption, int weight, bool visible, ColumnKind kind,
                 bool offered)
{
    // Every column starts left-aligned and vertically centred. Callers that want another alignment
    // set it afterwards, as the picture and discount columns do.
    GridColumn c;
    c.field = field;
    c.caption = caption;
    c.weight = weight;
    c.visible = visible;
    c.offered = offered;
    c.kind = kind;
    c.alignment = Qt::AlignLeft | Qt::AlignVCenter;
    return c;
}

// A hidden text column with an empty caption. It is left out of the column choice unless `offered`
// is given.
GridColumn gizli(QLatin1StringView field, int weight, bool offered)
{
    return kolon(field, QString(), weight, false, ColumnKind::Text, offered);
}

// A weight-1 icon column: value 0 shows the "Hayır" icon and value 1 the "Evet" icon.
GridColumn evetHayir(QLatin1StringView field, const QString &caption)
{
    GridColumn c = kolon(field, caption, 1, true, ColumnKind::YesNoIcon);
    c.withIcon(0, QIcon(artwork::evetHayirIkonu(0)), QStringLiteral("Hayır"));
    c.withIcon(1, QIcon(artwork::evetHayirIkonu(1)), QStringLiteral("Evet"));
    return c;
}

// Each line ends in a newline. The campaign line is added only when that price is above 0, so
// (100, 0, 80, 94.4) gives three lines: list, net and VAT-included.
QString fiyatBilgisiMetni(double listeFiyati, double kampanyaFiyati, double netFiyat, double kdvDahil)
{
    auto satir = [](const QString &baslik, double value) -> QString {
        return baslik + data::formatNumber(value, paraBicimi) + u'\n';
    };
    QString text = satir(QStringLiteral("Liste Fiyatı: "), listeFiyati);
    if (kampanyaFiyati > 0)
        text += satir(QStringLiteral("Kampanyalı Fiyat: "), kampanyaFiyati);
    text += satir(QStringLiteral("NetFiyat: "), netFiyat);
    text += satir(QStringLiteral("KDV li Fiyat: "), kdvDahil);
    return text;
}

QList<GridColumn> stokKolonlari(const data::DataSet &stok, const GridStyles &styles)
{
    // Only value 1 has an icon ("Var"), so other values show nothing in this column.
    GridColumn resim = kolon(k::RESIM, QStringLiteral("Resim"), 1, true, ColumnKind::PictureIcon);
    resim.withIcon(1, QIcon(artwork::resimVarIkonu()), QStringLiteral("Var"));
    resim.alignment = Qt::AlignCenter;
    // The stock number is hidden and also marked not focusable.
    GridColumn stokno = gizli(k::STOK_STOKNO, 1);
    stokno.focusable = false;
    GridColumn indirim = kolon(k::INDIRIMYAZI, QStringLiteral("İndirim Oran"), 2, true, ColumnKind::Text);
    indirim.alignment = Qt::AlignCenter;

    // Hidden by default. Its cells are painted by the lambda below, not filled from a packet
    // field.
    GridColumn fiyatBilgisi = kolon(FiyatBilgisiAlani, QStringLiteral("Fiyat Bilgisi"), 2, false, ColumnKind::Drawn);
    // Holds `stok` by reference and `styles` by copy. The background is filled by hand: the
    // selection colour when the row is selected, otherwise the odd or even colour by row parity
    // (row 3 is odd). The text is right-aligned and word-wrapped inside a 10 px inset on each
    // side. chopped(1) drops the last newline so no empty line is drawn at the bottom.
    fiyatBilgisi.painter = [&stok, styles](QPainter *painter, const QStyleOptionViewItem &option, int row) {
        const QString text = fiyatBilgisiMetni(sayi(stok, row, k::LISTEFIYAT1), sayi(stok, row, k::KAMPFIYAT),
                                               sayi(stok, row, k::NETFIYAT), sayi(stok, row, k::KDVDAHIL));
        const bool secili = option.state & QStyle::State_Selected;
        painter->fillRect(option.rect, secili ? styles.selection : (row % 2 ? styles.oddRow : styles.evenRow));
        painter->setPen(secili ? styles.selectionText : styles.text);
        painter->drawText(option.rect.adjusted(10, 0, -10, 0), Qt::AlignRight | Qt::AlignVCenter | Qt::TextWordWrap,
                          text.chopped(1));
    };

    // This order is the grid's column order, starting with the Depo1 and Depo2 status columns.
    // LISTEFIYAT1 (shown) and FIYAT (hidden) share the caption "Liste Fiyatı".
    return {
        durumKolonu(k::DURUM, QStringLiteral("Depo1"), false),
        durumKolonu(k::DEPOIKIDURUM, QStringLiteral("Depo2"), true),
        kolon(k::OEM1, QStringLiteral("Oem1"), 2, false),
        kolon(k::OEM2, QStringLiteral("Oem2"), 2, false),
        kolon(k::OEM3, QStringLiteral("Oem3"), 2, false),
        kolon(k::BARKOD, QStringLiteral("Barkod"), 2, true),
        kolon(k::ADI, QStringLiteral("Açıklama"), 3, true),
        kolon(k::OEM4, QStringLiteral("Oem4"), 2, false),
        stokno,
        kolon(k::FINISHKOD, QStringLiteral("Finish Kod"), 2, false),
        kolon(k::URETICIKODU, QStringLiteral("Üretici Kod"), 2, false),
        resim,
        gizli(k::BARKOD_BARKODNO, 1),
        kolon(k::DIGERADI, QStringLiteral("Diğer Adı"), 3, false),
        gizli(k::DPKOD, 2),
        kolon(k::OEMNO, QStringLiteral("Oem No"), 2, false),
        kolon(k::BIRIM, QStringLiteral("Birim"), 1, false),
        kolon(k::MARKA, QStringLiteral("Marka"), 2, true),
        kolon(k::MODEL, QStringLiteral("Model"), 2, true),
        kolon(k::ANAGRUP, QStringLiteral("Ana Grup"), 2, false),
        kolon(k::OZELKOD, QStringLiteral("Özel Kod"), 2, true),
        gizli(k::KALAN, 1),
        gizli(k::PKOD, 1),
        gizli(k::KDV, 1, true),
        gizli(k::ALINANSIPARIS, 1),
        gizli(k::VERILENSIPARIS, 1),
        kolon(k::LISTEFIYAT1, QStringLiteral("Liste Fiyatı"), 2, true, ColumnKind::Text),
        kolon(k::KAMPFIYAT, QStringLiteral("Kampanyalı Fiyat"), 2, true, ColumnKind::Text),
        kolon(k::FIYAT, QStringLiteral("Liste Fiyatı"), 2, false),
        evetHayir(k::Y, QStringLiteral("Yeni")),
        evetHayir(k::K, QStringLiteral("Kampanyalı")),
        indirim,
        kolon(k::NETFIYAT, QStringLiteral("Net Fiyatı"), 2, true),
        kolon(k::KDVDAHIL, QStringLiteral("KDV Dahil Fiyat"), 3, true),
        fiyatBilgisi,
    };
}
