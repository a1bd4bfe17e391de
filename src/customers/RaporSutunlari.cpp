#include "customers/RaporSutunlari.h"

#include "widgets/DataGrid.h"
#include "wire/columns/ReceivedOrders.h"
#include "wire/columns/SoldItems.h"

namespace customers {

namespace {

GridColumn sutun(QLatin1StringView field, int width, bool visible = true)
{
    GridColumn c;
    c.field = QString(field);
    c.caption = c.field;
    c.width = width;
    c.visible = visible;
    return c;
}

GridColumn tutar(QLatin1StringView field, int width)
{
    GridColumn c = sutun(field, width);
    c.alignment = Qt::AlignRight | Qt::AlignVCenter;
    return c;
}

void ortakKur(DataGrid &grid)
{
    grid.setIncrementalSearch(true);
    grid.setCustomisation(true);
    grid.setFooterVisible(true);
}

} // namespace

void siparisGridiKur(DataGrid &grid)
{
    namespace cols = wire::columns::received_orders;
    grid.setColumns({sutun(cols::TARIH, 60), tutar(cols::VERGI, 120), tutar(cols::NETTUTAR, 114),
                     tutar(cols::TUTAR, 114), sutun(cols::KARGO, 90), sutun(cols::TESLIM, 52),
                     sutun(cols::VEREN, 130), sutun(cols::CARIKOD, 136), sutun(cols::CARIADI, 415),
                     sutun(cols::DURUM, 119), sutun(cols::KARGOADI, 158), sutun(cols::SATICIADI, 0, false),
                     sutun(cols::IDNO, 0, false), sutun(cols::CARINO, 0, false), sutun(cols::KUR, 0, false),
                     sutun(cols::KURTL, 0, false), sutun(cols::VERENIDNO, 0, false)});
    ortakKur(grid);
    grid.setSummaries({{QString(cols::TUTAR), SummaryKind::Sum, {}}, {QString(cols::TARIH), SummaryKind::Count, {}}});
    grid.setGroupBy(QString(cols::SATICIADI));
}

void stokGridiKur(DataGrid &grid)
{
    namespace cols = wire::columns::sold_items;
    grid.setColumns({sutun(cols::BARKOD, 200), sutun(cols::KOD, 133), sutun(cols::ADI, 317),
                     sutun(cols::DEPARTMAN, 94), tutar(cols::MIKTAR, 86), tutar(cols::NETTUTAR, 120),
                     tutar(cols::TLVERGI, 113), tutar(cols::TUTAR, 150)});
    ortakKur(grid);
    grid.setSummaries({{QString(cols::MIKTAR), SummaryKind::Sum, {}},
                       {QString(cols::NETTUTAR), SummaryKind::Sum, {}},
                       {QString(cols::TLVERGI), SummaryKind::Sum, {}},
                       {QString(cols::TUTAR), SummaryKind::Sum, {}}});
}

} // namespace customers
