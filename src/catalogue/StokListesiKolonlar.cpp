#include "catalogue/StokListesiKolonlar.h"

#include "data/DataSet.h"
#include "data/Money.h"
#include "widgets/Artwork.h"
#include "widgets/GridStyles.h"

#include <QPainter>
#include <QStyle>

namespace {

const QString paraBicimi = QStringLiteral("#,###,##0.00");

GridColumn kolon(const char *field, const QString &caption, int weight, bool visible,
                 ColumnKind kind = ColumnKind::WrappedText, bool offered = true)
{
    GridColumn c;
    c.field = QLatin1String(field);
    c.caption = caption;
    c.weight = weight;
    c.visible = visible;
    c.offered = offered;
    c.kind = kind;
    c.alignment = Qt::AlignLeft | Qt::AlignVCenter;
    return c;
}

GridColumn gizli(const char *field, int weight, bool offered = false)
{
    return kolon(field, QString(), weight, false, ColumnKind::Text, offered);
}

GridColumn evetHayir(const char *field, const QString &caption)
{
    GridColumn c = kolon(field, caption, 1, true, ColumnKind::YesNoIcon);
    c.withIcon(0, QIcon(artwork::evetHayirIkonu(0)), QStringLiteral("Hayır"));
    c.withIcon(1, QIcon(artwork::evetHayirIkonu(1)), QStringLiteral("Evet"));
    return c;
}

double sayi(const data::DataSet &stok, int row, const char *field)
{
    const data::Field *f = stok.fieldByName(QLatin1String(field));
    return f ? stok.number(row, f->index()) : 0;
}

} // namespace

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
    GridColumn resim = kolon("RESIM", QStringLiteral("Resim"), 1, true, ColumnKind::PictureIcon);
    resim.withIcon(1, QIcon(artwork::resimVarIkonu()), QStringLiteral("Var"));
    resim.alignment = Qt::AlignCenter;
    GridColumn stokno = gizli("STOK_STOKNO", 1);
    stokno.focusable = false;
    GridColumn indirim = kolon("INDIRIMYAZI", QStringLiteral("İndirim Oran"), 2, true, ColumnKind::Text);
    indirim.alignment = Qt::AlignCenter;

    GridColumn fiyatBilgisi = kolon("FIYATBILGISI", QStringLiteral("Fiyat Bilgisi"), 2, false, ColumnKind::Drawn);
    fiyatBilgisi.painter = [&stok, styles](QPainter *painter, const QStyleOptionViewItem &option, int row) {
        const QString text = fiyatBilgisiMetni(sayi(stok, row, "LISTEFIYAT1"), sayi(stok, row, "KAMPFIYAT"),
                                               sayi(stok, row, "NETFIYAT"), sayi(stok, row, "KDVDAHIL"));
        const bool secili = option.state & QStyle::State_Selected;
        painter->fillRect(option.rect, secili ? styles.selection : (row % 2 ? styles.oddRow : styles.evenRow));
        painter->setPen(secili ? styles.selectionText : styles.text);
        painter->drawText(option.rect.adjusted(10, 0, -10, 0), Qt::AlignRight | Qt::AlignVCenter | Qt::TextWordWrap,
                          text.chopped(1));
    };

    return {
        durumKolonu(QStringLiteral("DURUM"), QStringLiteral("Depo1"), false),
        durumKolonu(QStringLiteral("DEPOIKIDURUM"), QStringLiteral("Depo2"), true),
        kolon("OEM1", QStringLiteral("Oem1"), 2, false),
        kolon("OEM2", QStringLiteral("Oem2"), 2, false),
        kolon("OEM3", QStringLiteral("Oem3"), 2, false),
        kolon("BARKOD", QStringLiteral("Barkod"), 2, true),
        kolon("ADI", QStringLiteral("Açıklama"), 3, true),
        kolon("OEM4", QStringLiteral("Oem4"), 2, false),
        stokno,
        kolon("FINISHKOD", QStringLiteral("Finish Kod"), 2, false),
        kolon("URETICIKODU", QStringLiteral("Üretici Kod"), 2, false),
        resim,
        gizli("BARKOD_BARKODNO", 1),
        kolon("DIGERADI", QStringLiteral("Diğer Adı"), 3, false),
        gizli("DPKOD", 2),
        kolon("OEMNO", QStringLiteral("Oem No"), 2, false),
        kolon("BIRIM", QStringLiteral("Birim"), 1, false),
        kolon("MARKA", QStringLiteral("Marka"), 2, true),
        kolon("MODEL", QStringLiteral("Model"), 2, true),
        kolon("ANAGRUP", QStringLiteral("Ana Grup"), 2, false),
        kolon("OZELKOD", QStringLiteral("Özel Kod"), 2, true),
        gizli("KALAN", 1),
        gizli("PKOD", 1),
        gizli("KDV", 1, true),
        gizli("ALINANSIPARIS", 1),
        gizli("VERILENSIPARIS", 1),
        kolon("LISTEFIYAT1", QStringLiteral("Liste Fiyatı"), 2, true, ColumnKind::Text),
        kolon("KAMPFIYAT", QStringLiteral("Kampanyalı Fiyat"), 2, true, ColumnKind::Text),
        kolon("FIYAT", QStringLiteral("Liste Fiyatı"), 2, false),
        evetHayir("Y", QStringLiteral("Yeni")),
        evetHayir("K", QStringLiteral("Kampanyalı")),
        indirim,
        kolon("NETFIYAT", QStringLiteral("Net Fiyatı"), 2, true),
        kolon("KDVDAHIL", QStringLiteral("KDV Dahil Fiyat"), 3, true),
        fiyatBilgisi,
    };
}
