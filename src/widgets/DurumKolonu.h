#pragma once

#include "widgets/GridColumn.h"

#include <QString>

// The stock status of a warehouse as an icon; the second warehouse names status 5 shorter.
GridColumn durumKolonu(const QString &field, const QString &caption, bool ikinciDepo);
