#pragma once

#include "Stock.h"
#include "Store.h"

namespace appserver {

// The best `count` items for what is typed so far into a search box, quickly on a large catalogue:
// items whose code, barcode, name or brand starts with the text come first, each kind in its own
// order, straight off the column's index; when they are fewer than `count`, the catalogue search
// (searchStock) fills the rest from a bounded share of its matches. Folded as the search folds.
QList<StockItem> suggestStock(Store &store, const QString &text, int count);

} // namespace appserver
