/*
 * Builds the document windows' grid; the dataset is bound last, after the columns and layout are
 * in place.
 */
#include "account/BelgeIzgarasi.h"

#include "widgets/DataGrid.h"

DataGrid *belgeIzgarasi(QWidget *parent, const QList<GridColumn> &columns, data::DataSet *dataSet)
{
    auto *grid = new DataGrid(parent);
    grid->setObjectName(QStringLiteral("cxGrid1"));
    grid->setColumns(columns);
    grid->setHeaderHeight(40);
    grid->setRowHeight(40);
    grid->setFilterButtons(true);
    grid->setIncrementalSearch(true);
    grid->setDataSet(dataSet);
    return grid;
}
