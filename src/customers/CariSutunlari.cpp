#include "customers/CariSutunlari.h"

#include "widgets/DataGrid.h"
#include "wire/columns/Customers.h"

namespace customers {

namespace cols = wire::columns::customers;

namespace {

GridColumn sutun(QLatin1StringView field, int width, bool visible)
{
    GridColumn c;
    c.field = QString(field);
    c.caption = c.field;
    c.width = width;
    c.visible = visible;
    return c;
}

} // namespace

QList<GridColumn> cariSutunlari()
{
    constexpr bool shown = true;
    constexpr bool hidden = false;
    QList<GridColumn> list{
        sutun(cols::CARINO, 84, hidden),        sutun(cols::CARIKOD, 204, shown),
        sutun(cols::CARIADI, 404, shown),       sutun(cols::SATICISI, 0, shown),
        sutun(cols::TLBAKIYE, 84, shown),       sutun(cols::DURUM, 90, shown),
        sutun(cols::OZELKOD, 204, hidden),      sutun(cols::KOD1, 404, hidden),
        sutun(cols::KOD2, 404, hidden),         sutun(cols::KOD3, 404, hidden),
        sutun(cols::KOD4, 404, hidden),         sutun(cols::KOD5, 404, hidden),
        sutun(cols::TEL1, 204, hidden),         sutun(cols::TEL2, 204, hidden),
        sutun(cols::ILCE, 204, hidden),         sutun(cols::IL, 244, hidden),
        sutun(cols::GSM, 204, hidden),          sutun(cols::SEPET, 84, shown),
        sutun(cols::YETKILI, 404, hidden),      sutun(cols::INDIRIM, 84, hidden),
        sutun(cols::VADE, 84, hidden),          sutun(cols::VADEKONTROLGUN, 84, hidden),
        sutun(cols::VADEKONTROLAY, 84, hidden), sutun(cols::VERGIDAIRESI, 204, hidden),
        sutun(cols::VERGINO, 204, hidden),      sutun(cols::ADRES1, 404, hidden),
        sutun(cols::ADRES2, 404, hidden),       sutun(cols::ANAGRUP, 204, hidden),
        sutun(cols::ALTGRUP, 204, hidden),      sutun(cols::FAX1, 204, hidden),
        sutun(cols::FAX2, 204, hidden),         sutun(cols::EMAIL, 404, hidden),
        sutun(cols::ALINDI, 0, shown),          sutun(cols::ONAYLANDI, 0, shown),
        sutun(cols::GORULDU, 0, shown),         sutun(cols::HAZIRLANDI, 0, shown),
        sutun(cols::PARCALIHAZIRLANDI, 0, shown),
    };
    for (GridColumn &c : list) {
        if (c.field == cols::TLBAKIYE || c.field == cols::SEPET)
            c.alignment = Qt::AlignRight | Qt::AlignVCenter;
    }
    return list;
}

void cariGridiKur(DataGrid &grid)
{
    GridStyles styles;
    styles.gridLine = QColor(143, 170, 220);
    grid.setStyles(styles);
    grid.setColumns(cariSutunlari());
    grid.setIncrementalSearch(true);
    grid.setCustomisation(true);
    grid.setSummaries({{QString(cols::CARIKOD), SummaryKind::Count, {}}});
    grid.setFooterVisible(true);
}

} // namespace customers
