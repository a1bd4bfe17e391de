/*
 * Checks incoming values and converts them to the form each column type stores. It also maps dates
 * and date-times to and from the Julian day numbers and millisecond stamps that ColumnStore keeps.
 * fitCell is the gate used by DataSet::setValue and DataSet::locate, so a value it lets through
 * can be written by ColumnStore::setSlot without dayNumber throwing. Such a value is also in the
 * form ColumnStore::value gives back.
 */
#include "data/CellValue.h"

#include <QString>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace data {

using wire::ColumnType;

namespace {

constexpr qint64 MSecsPerDay = 86400000;
constexpr double LargeIntLimit = 9007199254740992.0; // exact in a double, as on the wire

std::optional<double> numberOf(const QVariant &value)
{
    if (isNumber(value))
        return value.toDouble();
    if (value.typeId() == QMetaType::QString) {
        bool ok = false;
        const double d = value.toString().trimmed().toDouble(&ok);
        if (ok)
            return d;
    }
    return std::nullopt;
}

// Native Int and LongLong values are returned as integers without a round trip through double.
// Everything else must be a finite whole double within [low, high]: 3.0 or "3" give 3, while 3.5,
// NaN or "abc" give nothing.
std::optional<QVariant> wholeNumber(const QVariant &value, double low, double high)
{
    if (value.typeId() == QMetaType::LongLong || value.typeId() == QMetaType::Int) {
        const qint64 n = value.toLongLong();
        if (n < low || n > high)
            return std::nullopt;
        return QVariant(n);
    }
    const auto d = numberOf(value);
    if (!d || !std::isfinite(*d) || *d != std::trunc(*d) || *d < low || *d > high)
        return std::nullopt;
    return QVariant(qint64(*d));
}

std::optional<QVariant> dateOf(const QVariant &value)
{
    QDate date;
    if (value.typeId() == QMetaType::QDate)
        date = value.toDate();
    else if (value.typeId() == QMetaType::QDateTime)
        date = value.toDateTime().date();
    else if (value.typeId() == QMetaType::QString)
        date = QDate::fromString(value.toString(), Qt::ISODate);
    // This mirrors the range check in dayNumber, so a date accepted here never throws when stored.
    // Text must be an ISO date (yyyy-MM-dd); other strings give nothing.
    if (!date.isValid() || date.toJulianDay() < std::numeric_limits<qint32>::min()
        || date.toJulianDay() > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return QVariant(date);
}

std::optional<QVariant> timeOf(const QVariant &value)
{
    QTime time;
    if (value.typeId() == QMetaType::QTime)
        time = value.toTime();
    else if (value.typeId() == QMetaType::QDateTime)
        time = value.toDateTime().time();
    else if (value.typeId() == QMetaType::QString)
        time = QTime::fromString(value.toString(), Qt::ISODateWithMs);
    if (!time.isValid())
        return std::nullopt;
    return QVariant(time);
}

std::optional<QVariant> dateTimeOf(const QVariant &value)
{
    QDateTime dateTime;
    if (value.typeId() == QMetaType::QDateTime)
        dateTime = value.toDateTime();
    else if (value.typeId() == QMetaType::QDate)
        dateTime = value.toDate().startOfDay();
    else if (value.typeId() == QMetaType::QString)
        dateTime = QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
    // Checking the date part keeps dateTimeStamp below from throwing.
    if (!dateTime.isValid() || !dateOf(dateTime.date()))
        return std::nullopt;
    // A round trip through the stamp keeps the wall-clock date and time in the form
    // ColumnStore::value produces, so locate's equality test can match a stored cell.
    return QVariant(dateTimeFromStamp(dateTimeStamp(dateTime)));
}

} // namespace

bool isNumber(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
        return true;
    default:
        return false;
    }
}

std::optional<QVariant> fitCell(ColumnType type, const QVariant &value)
{
    // A null or invalid input fits every type and comes back as an invalid QVariant, which is
    // distinct from an empty optional, the answer for "does not fit".
    if (!value.isValid() || value.isNull())
        return QVariant();
    switch (type) {
    case ColumnType::Integer:
        if (const auto n = wholeNumber(value, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()))
            return QVariant(n->toInt());
        return std::nullopt;
    case ColumnType::LargeInt:
        // The bounds are 2^53 on each side, the largest range of integers a double holds exactly.
        return wholeNumber(value, -LargeIntLimit, LargeIntLimit);
    case ColumnType::Float:
    case ColumnType::Currency:
    case ColumnType::Bcd:
        if (const auto d = numberOf(value); d && std::isfinite(*d))
            return QVariant(*d);
        return std::nullopt;
    case ColumnType::Boolean:
        if (value.typeId() == QMetaType::Bool)
            return value;
        // Besides a real bool, only 0 and 1 are taken, as numbers or numeric strings; 2 or 0.5 do
        // not fit.
        if (const auto n = wholeNumber(value, 0, 1))
            return QVariant(n->toLongLong() != 0);
        return std::nullopt;
    case ColumnType::String:
    case ColumnType::Memo:
        // Anything Qt can turn into a QString is taken, so 12 becomes "12". Byte arrays are
        // refused, so binary data is not read as text.
        if (value.canConvert<QString>() && value.typeId() != QMetaType::QByteArray)
            return QVariant(value.toString());
        return std::nullopt;
    case ColumnType::Date:
        return dateOf(value);
    case ColumnType::Time:
        return timeOf(value);
    case ColumnType::DateTime:
        return dateTimeOf(value);
    case ColumnType::Blob:
        if (value.typeId() == QMetaType::QByteArray)
            return value;
        return std::nullopt;
    }
    return std::nullopt;
}

qint32 dayNumber(const QDate &date)
{
    const qint64 day = date.toJulianDay();
    // Throws std::runtime_error for an invalid date or for one whose Julian day falls outside
    // qint32.
    if (!date.isValid() || day < std::numeric_limits<qint32>::min() || day > std::numeric_limits<qint32>::max())
        throw std::runtime_error("A date is out of the range a dataset keeps");
    return qint32(day);
}

QDate dateFromDayNumber(qint32 day)
{
    return QDate::fromJulianDay(day);
}

qint64 dateTimeStamp(const QDateTime &dateTime)
{
    // Day 2 at 00:00:01 gives 2 * 86400000 + 1000 = 172801000.
    return qint64(dayNumber(dateTime.date())) * MSecsPerDay + dateTime.time().msecsSinceStartOfDay();
}

QDateTime dateTimeFromStamp(qint64 stamp)
{
    // Floor division, so a negative stamp lands on the earlier day with a non-negative time: stamp
    // -1 gives day -1 and msecs 86399999, that is 23:59:59.999.
    const qint64 day = stamp >= 0 ? stamp / MSecsPerDay : -((-stamp + MSecsPerDay - 1) / MSecsPerDay);
    const int msecs = int(stamp - day * MSecsPerDay);
    return QDateTime(QDate::fromJulianDay(day), QTime::fromMSecsSinceStartOfDay(msecs));
}

} // namespace data
