#pragma once

#include "widgets/GridColumn.h"

#include <QList>

class DataGrid;
class QWidget;
namespace data { class DataSet; }

namespace history {

// The three lists of order lines; they share the packet and most of the grid.
enum class SatirListesi {
    SiparisAyrintisi, // one order's lines
    Bakiyeler,        // the open balances
    TumSiparisler,    // all of a customer's order lines
};

// The grid's columns of a list, in order: which show, which the user may show, their weights.
QList<GridColumn> siparisSatirSutunlari(SatirListesi liste);

// The look the three lists share: read-only, rows and headers 40 px, filter buttons, incremental
// search, the footer counting the lines under "Sipariş Tarihi" and summing "Miktar" and
// "Kalan Bakiye".
void siparisSatirGridiKur(DataGrid &grid, SatirListesi liste);

// That grid over `satirlar`, named cxGrid2, for `parent`, which gets the grid's events.
DataGrid *siparisSatirGridi(QWidget *parent, SatirListesi liste, data::DataSet &satirlar);

// Shows a column and offers it in the customisation, or hides and withdraws it; a list without
// the column is left alone.
void sutunAc(DataGrid &grid, const QString &field, bool acik);

} // namespace history
