#pragma once

#include "widgets/GridColumn.h"

#include <QList>

// The columns of the new stocks grid and of the campaign stocks grid, in order. In the campaign
// list FIYAT is the campaign price and ESKIFIYAT the former list price.
QList<GridColumn> yeniStokKolonlari();
QList<GridColumn> kampanyaliStokKolonlari();
