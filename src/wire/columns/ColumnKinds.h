#pragma once

#include "wire/DataPacket.h"

#include <QLatin1StringView>

// Building blocks of the packet column lists. Each packet names its columns once, in a header of
// this folder: a namespace with one constant per column name and a list() of its columns in order.
// The server builds the packet from list(); the client reads cells by the same constants, so a
// misspelt name fails to compile instead of reading an empty cell.
namespace wire::columns {

inline Column integer(QLatin1StringView name) { return {QString(name), ColumnType::Integer}; }
inline Column largeInt(QLatin1StringView name) { return {QString(name), ColumnType::LargeInt}; }
inline Column number(QLatin1StringView name) { return {QString(name), ColumnType::Float}; }
inline Column currency(QLatin1StringView name) { return {QString(name), ColumnType::Currency}; }
inline Column boolean(QLatin1StringView name) { return {QString(name), ColumnType::Boolean}; }
inline Column text(QLatin1StringView name, int size) { return {QString(name), ColumnType::String, size}; }
inline Column memo(QLatin1StringView name) { return {QString(name), ColumnType::Memo}; }
inline Column date(QLatin1StringView name) { return {QString(name), ColumnType::Date}; }
inline Column dateTime(QLatin1StringView name) { return {QString(name), ColumnType::DateTime}; }
inline Column time(QLatin1StringView name) { return {QString(name), ColumnType::Time}; }
inline Column blob(QLatin1StringView name) { return {QString(name), ColumnType::Blob}; }

} // namespace wire::columns
