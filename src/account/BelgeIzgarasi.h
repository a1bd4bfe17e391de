#pragma once

#include "widgets/GridColumn.h"

#include <QList>

class DataGrid;
class QWidget;

namespace data {
class DataSet;
}

// The read-only grid of the document windows: 40-pixel header and rows, filter buttons in the
// header and incremental search, over `dataSet`.
DataGrid *belgeIzgarasi(QWidget *parent, const QList<GridColumn> &columns, data::DataSet *dataSet);
