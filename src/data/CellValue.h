#pragma once

#include "wire/DataPacket.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QVariant>
#include <optional>

namespace data {

// `value` converted to the natural Qt type of a column of `type` (see wire::cellFromJson), an
// invalid QVariant for null, or nothing when it does not fit: a fraction or an out-of-range
// number for an integer column, text that is no number for a numeric one, and so on.
std::optional<QVariant> fitCell(wire::ColumnType type, const QVariant &value);

// Whether `value` holds a number of any of Qt's integer or floating-point types.
bool isNumber(const QVariant &value);

// Dates are kept as Julian day numbers, date-times as milliseconds from the start of day 0 of
// that count, read as wall-clock time.
qint32 dayNumber(const QDate &date);
QDate dateFromDayNumber(qint32 day);
qint64 dateTimeStamp(const QDateTime &dateTime);
QDateTime dateTimeFromStamp(qint64 stamp);

} // namespace data
