#pragma once

#include "Stock.h"
#include "Store.h"

namespace appserver {

// A condition that `column` starts with `prefix`, in the form the column's index serves: a range of
// texts on SQLite, LIKE 'prefix%' on PostgreSQL. Appends the values it binds.
QString startsWithSql(DatabaseKind backend, const QString &column, const QString &prefix, QVariantList &values);

// Finds the items whose folded codes, barcode, OEM numbers, name, brand or model
// contain every word of `text`, best matches first: an exact code, then a code that starts
// with the text, a code that contains it, a name or brand that starts with it, the rest.
// Words of three letters or more go through the trigram index; a text of only shorter words
// is looked up as a prefix of the code, name or brand, or as a whole barcode.
// An empty text finds nothing. At most `maxRows` items. With `maxCandidates`, only that many of the
// items that match are ranked, whichever the index hands out first: quick, but not always the best.
// A search that fills its answer keeps its order for a while (the store's RankedSearches): asked
// again meanwhile, it reads the same items afresh, so prices and stock are never older than the call.
QList<StockItem> searchStock(Store &store, const QString &text, int maxRows, int maxCandidates = 0);

} // namespace appserver
