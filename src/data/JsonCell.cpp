/*
 * Appends the cells of a data packet to typed column stores, with one function for each kind of
 * JSON value. Each function checks the value against the store's column type and throws a "does
 * not fit" error before appending anything, so a failed cell leaves the store unchanged. Dates and
 * times in their exact wire shape are parsed here byte by byte; other text goes through
 * wire::cellFromJson, so both paths accept the same values.
 */
#include "data/JsonCell.h"

#include "data/CellValue.h"

#include <QJsonValue>
#include <QString>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace data {

using wire::ColumnType;

namespace {

// Whole numbers a double carries exactly, as the wire accepts them.
constexpr qint64 LargeIntLimit = qint64(1) << 53;

[[noreturn]] void doesNotFit(const ColumnStore &store, const char *what)
{
    throw std::runtime_error(QStringLiteral("%1 does not fit a %2 column")
                                 .arg(QLatin1String(what), wire::columnTypeName(store.type()))
                                 .toStdString());
}

int digitsAt(QByteArrayView text, qsizetype at, qsizetype count)
{
    // Returns -1 on the first non-digit; with at most four digits the value cannot overflow an
    // int.
    int value = 0;
    for (qsizetype i = at; i < at + count; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9')
            return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

// "YYYY-MM-DD" at `at`; an invalid QDate when the text is not exactly that.
QDate fastDate(QByteArrayView text, qsizetype at)
{
    // Callers check the text length first, so the offsets read here stay inside the view.
    if (text[at + 4] != '-' || text[at + 7] != '-')
        return {};
    const int y = digitsAt(text, at, 4), m = digitsAt(text, at + 5, 2), d = digitsAt(text, at + 8, 2);
    // QDate rejects impossible parts such as month 13, and an invalid date sends the text on to
    // the general reader.
    return y < 0 || m < 0 || d < 0 ? QDate() : QDate(y, m, d);
}

// "HH:MM:SS" at `at`.
QTime fastTime(QByteArrayView text, qsizetype at)
{
    if (text[at + 2] != ':' || text[at + 5] != ':')
        return {};
    const int h = digitsAt(text, at, 2), m = digitsAt(text, at + 3, 2), s = digitsAt(text, at + 6, 2);
    return h < 0 || m < 0 || s < 0 ? QTime() : QTime(h, m, s);
}

// Dates and times in their exact wire form are read here; anything else goes through the
// general reader so both agree on what is accepted.
bool appendFastTemporal(ColumnStore &store, QByteArrayView text)
{
    switch (store.type()) {
    case ColumnType::Date:
        if (const QDate date = text.size() == 10 ? fastDate(text, 0) : QDate(); date.isValid()) {
            store.appendInt32(dayNumber(date));
            return true;
        }
        return false;
    case ColumnType::Time:
        if (const QTime time = text.size() == 8 ? fastTime(text, 0) : QTime(); time.isValid()) {
            store.appendInt32(time.msecsSinceStartOfDay());
            return true;
        }
        return false;
    case ColumnType::DateTime: {
        // The shape checked is "YYYY-MM-DDTHH:MM:SS.mmm", 23 bytes; any other length, such as text
        // without milliseconds, falls back to the general reader.
        if (text.size() != 23 || text[10] != 'T' || text[19] != '.')
            return false;
        const QDate date = fastDate(text, 0);
        // For a time of 01:00:00.250, the stored value is the day's multiple of 86400000 plus
        // 3600000 plus 250.
        const QTime time = fastTime(text, 11);
        const int msecs = digitsAt(text, 20, 3);
        if (!date.isValid() || !time.isValid() || msecs < 0)
            return false;
        // Built from its parts: a QDateTime in local time costs a time-zone lookup per cell.
        store.appendInt64(qint64(dayNumber(date)) * 86400000 + time.msecsSinceStartOfDay() + msecs);
        return true;
    }
    default:
        return false;
    }
}

} // namespace

void appendJsonNull(ColumnStore &store)
{
    // Null fits every column type, so no type check is made.
    store.appendNull();
}

void appendJsonBool(ColumnStore &store, bool value)
{
    if (store.type() != ColumnType::Boolean)
        doesNotFit(store, "A true/false value");
    store.appendBool(value);
}

void appendJsonInteger(ColumnStore &store, qint64 value)
{
    switch (store.type()) {
    case ColumnType::Integer:
        // Integer columns hold 32 bits, so 3000000000 throws here, while a LargeInt column takes
        // it.
        if (value < std::numeric_limits<qint32>::min() || value > std::numeric_limits<qint32>::max())
            doesNotFit(store, "A number out of the 32-bit range");
        store.appendInt32(qint32(value));
        return;
    case ColumnType::LargeInt:
        // The limit is 2^53 = 9007199254740992, the largest whole number a double carries exactly;
        // beyond it a LargeInt column throws.
        if (value < -LargeIntLimit || value > LargeIntLimit)
            doesNotFit(store, "A number out of the exact range");
        store.appendInt64(value);
        return;
    case ColumnType::Float:
    case ColumnType::Currency:
    case ColumnType::Bcd:
        store.appendDouble(double(value));
        return;
    default:
        doesNotFit(store, "A number");
    }
}

void appendJsonDouble(ColumnStore &store, double value)
{
    switch (store.type()) {
    case ColumnType::Integer:
    case ColumnType::LargeInt:
        // 3.0 passes and 2.5 throws; a passing value continues to appendJsonInteger, so an Integer
        // column still applies its 32-bit check.
        if (value != std::trunc(value))
            doesNotFit(store, "A fraction");
        // This is checked before the qint64 cast, so a value such as 1e300 is refused rather than
        // converted.
        if (std::fabs(value) > double(LargeIntLimit))
            doesNotFit(store, "A number out of range");
        appendJsonInteger(store, qint64(value));
        return;
    case ColumnType::Float:
    case ColumnType::Currency:
    case ColumnType::Bcd:
        store.appendDouble(value);
        return;
    default:
        doesNotFit(store, "A number");
    }
}

void appendJsonString(ColumnStore &store, QByteArrayView utf8)
{
    switch (store.type()) {
    case ColumnType::String:
    case ColumnType::Memo:
        store.appendText(utf8);
        return;
    case ColumnType::Date:
    case ColumnType::Time:
    case ColumnType::DateTime:
        if (!appendFastTemporal(store, utf8)) {
            try {
                store.append(wire::cellFromJson(store.type(), QJsonValue(QString::fromUtf8(utf8))));
            } catch (const std::exception &) {
                // Whatever the general reader threw is replaced by one message that names the
                // column type.
                doesNotFit(store, "Text that is no valid date or time");
            }
        }
        return;
    case ColumnType::Blob: {
        // Decoding is strict: any invalid base64 input makes the result false, and the cell
        // throws.
        const auto decoded = QByteArray::fromBase64Encoding(utf8.toByteArray(), QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded)
            doesNotFit(store, "Text that is not base64");
        store.append(*decoded);
        return;
    }
    default:
        doesNotFit(store, "Text");
    }
}

} // namespace data
