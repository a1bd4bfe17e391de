#pragma once

#include "widgets/GridColumn.h"

#include <QList>

// The invoice lines' columns in the order the invoice window shows them.
QList<GridColumn> faturaKolonlari();
