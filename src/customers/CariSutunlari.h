#pragma once

#include "widgets/GridColumn.h"

#include <QList>

class DataGrid;

namespace customers {

// The customer list's columns: captions are the field names; the contact and account fields
// start hidden and can be shown through the column customisation.
QList<GridColumn> cariSutunlari();

// The read-only customer grid with its footer (the rows counted under CARIKOD).
void cariGridiKur(DataGrid &grid);

} // namespace customers
