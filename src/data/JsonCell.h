#pragma once

#include "data/ColumnStore.h"

#include <QByteArrayView>

namespace data {

// Append one cell read from a data packet to its column, by the rules of wire::cellFromJson.
// A value that does not fit the column throws std::runtime_error; the column is then unchanged.
void appendJsonNull(ColumnStore &store);
void appendJsonBool(ColumnStore &store, bool value);
void appendJsonInteger(ColumnStore &store, qint64 value); // a number written without fraction or exponent
void appendJsonDouble(ColumnStore &store, double value);
void appendJsonString(ColumnStore &store, QByteArrayView utf8);

} // namespace data
