#pragma once

#include "Stock.h"
#include "Store.h"

#include <QStringList>

namespace appserver {

// The items each of `codes` names exactly: a barcode, stock code, OEM, finish or manufacturer
// code, compared as the catalogue search compares codes (folded, without blanks, dashes or dots).
// One list per code, in the order of `codes`, at most `maxPerCode` items each. Uses the code index
// (stok_kod), which it fills first when the items came before it.
QList<QList<StockItem>> findByCodes(Store &store, const QStringList &codes, int maxPerCode);

} // namespace appserver
