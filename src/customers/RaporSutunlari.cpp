/*
 * Sets up the two report grids with columns from alanSutunu. tutar adds right alignment for
 * amounts, and ortakKur applies the search, customisation and footer that both grids share.
 */
#include "customers/RaporSutunlari.h"

#include "customers/AlanSutunu.h"
#include "widgets/DataGrid.h"
#include "wire/columns/ReceivedOrders.h"
#include "wire/columns/SoldItems.h"

namespace customers {

namespace {

GridColumn tutar(QLatin1StringView field, int width)
{
    GridColumn c = alanSutunu(field, width);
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
    // SATICIADI, the grouping field, starts hidden, as do IDNO, CARINO, KUR, KURTL and VERENIDNO.
    grid.setColumns({alanSutunu(cols::TARIH, 60), tutar(cols::VERGI, 120), tutar(cols::NETTUTAR, 114),
                     tutar(cols::TUTAR, 114), alanSutunu(cols::KARGO, 90), alanSutunu(cols::TESLIM, 52),
                     alanSutunu(cols::VEREN, 130), alanSutunu(cols::CARIKOD, 136), alanSutunu(cols::CARIADI, 415),
                     alanSutunu(cols::DURUM, 119), alanSutunu(cols::KARGOADI, 158), alanSutunu(cols::SATICIADI, 0, false),
                     alanSutunu(cols::IDNO, 0, false), alanSutunu(cols::CARINO, 0, false), alanSutunu(cols::KUR, 0, false),
                     alanSutunu(cols::KURTL, 0, false), alanSutunu(cols::VERENIDNO, 0, false)});
    ortakKur(grid);
    // TUTAR is summed and TARIH counted, so the count gives the number of rows in each group as
    // well as in the grand footer.
    grid.setSummaries({{QString(cols::TUTAR), SummaryKind::Sum, {}}, {QString(cols::TARIH), SummaryKind::Count, {}}});
    // Groups by representative; Traporform collapses every group after each load.
    grid.setGroupBy(QString(cols::SATICIADI));
}

void stokGridiKur(DataGrid &grid)
{
    namespace cols = wire::columns::sold_items;
    grid.setColumns({alanSutunu(cols::BARKOD, 200), alanSutunu(cols::KOD, 133), alanSutunu(cols::ADI, 317),
                     alanSutunu(cols::DEPARTMAN, 94), tutar(cols::MIKTAR, 86), tutar(cols::NETTUTAR, 120),
                     tutar(cols::TLVERGI, 113), tutar(cols::TUTAR, 150)});
    ortakKur(grid);
    // Each numeric column of the sold-stock grid is summed. This grid has no grouping.
    grid.setSummaries({{QString(cols::MIKTAR), SummaryKind::Sum, {}},
                       {QString(cols::NETTUTAR), SummaryKind::Sum, {}},
                       {QString(cols::TLVERGI), SummaryKind::Sum, {}},
                       {QString(cols::TUTAR), SummaryKind::Sum, {}}});
}

} // namespace customers
