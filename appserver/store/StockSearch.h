#pragma once

#include "Stock.h"
#include "Store.h"

namespace appserver {

// Finds the items whose folded codes, barcode, OEM numbers, name, brand or model
// contain every word of `text`, best matches first: an exact code, then a code that starts
// with the text, a code that contains it, a name or brand that starts with it, the rest.
// Words of three letters or more go through the trigram index; a text of only shorter words
// is looked up as a prefix of the code, name or brand, or as a whole barcode.
// An empty text finds nothing. At most `maxRows` items.
QList<StockItem> searchStock(Store &store, const QString &text, int maxRows);

} // namespace appserver
