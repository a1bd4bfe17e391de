/*
 * Converts data packets between Qt values and JSON. Columns are objects with a name, a type and an
 * optional size; rows are arrays of cells typed by their column. Reading goes through
 * cellFromJson, which checks each cell against its column and throws RpcError(ParseError) on a
 * mismatch. Writing has two paths: cellToJson builds QJsonValues, and PacketWriter appends JSON
 * text row by row through appendCellText, then wraps it with the columns in toText, so long lists
 * need no QJsonDocument. toJson parses that text back into an object.
 */
#include "wire/DataPacket.h"

#include "wire/Rpc.h"

#include <QDate>
#include <QDateTime>
#include <QJsonDocument>
#include <QTime>
#include <array>
#include <cmath>
#include <limits>

namespace wire {

namespace {

struct TypeName {
    ColumnType type;
    QLatin1StringView name;
};

// One table serves both columnTypeName and columnTypeFromName. A type not listed here gets an
// empty name and can never be decoded.
constexpr std::array<TypeName, 12> TypeNames{{
    {ColumnType::Integer, QLatin1StringView("integer")},
    {ColumnType::LargeInt, QLatin1StringView("largeint")},
    {ColumnType::Float, QLatin1StringView("float")},
    {ColumnType::Currency, QLatin1StringView("currency")},
    {ColumnType::Bcd, QLatin1StringView("bcd")},
    {ColumnType::Boolean, QLatin1StringView("boolean")},
    {ColumnType::String, QLatin1StringView("string")},
    {ColumnType::Memo, QLatin1StringView("memo")},
    {ColumnType::Date, QLatin1StringView("date")},
    {ColumnType::Time, QLatin1StringView("time")},
    {ColumnType::DateTime, QLatin1StringView("datetime")},
    {ColumnType::Blob, QLatin1StringView("blob")},
}};

// These are the wire shapes; appendMoment writes the same shapes by hand, so a change here must be
// made there too.
const QString DateFormat = QStringLiteral("yyyy-MM-dd");
const QString TimeFormat = QStringLiteral("HH:mm:ss");
const QString DateTimeFormat = QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz");

[[noreturn]] void badCell(ColumnType type, const QJsonValue &value)
{
    Q_UNUSED(value);
    throw RpcError(ParseError, QStringLiteral("A cell does not fit its %1 column").arg(columnTypeName(type)));
}

double wholeNumber(ColumnType type, const QJsonValue &value, double low, double high)
{
    // JSON numbers are doubles, so a whole number must have no fraction and lie in range. 3.0
    // passes; 3.5 and the string "3" are refused.
    const double d = value.toDouble();
    if (!value.isDouble() || d != std::trunc(d) || d < low || d > high)
        badCell(type, value);
    return d;
}

// A non-string gives a default-constructed, invalid value, so it fails the same check as text that
// cannot be parsed.
template <class T>
T parsed(ColumnType type, const QJsonValue &value, T (*parse)(const QString &, const QString &), const QString &format)
{
    const T result = value.isString() ? parse(value.toString(), format) : T();
    if (!result.isValid())
        badCell(type, value);
    return result;
}

QDate parseDate(const QString &text, const QString &format) { return QDate::fromString(text, format); }
QTime parseTime(const QString &text, const QString &format) { return QTime::fromString(text, format); }
QDateTime parseDateTime(const QString &text, const QString &format) { return QDateTime::fromString(text, format); }

// Dates and times without a format string to parse for every cell: long lists are full of them.
void appendDigits(QByteArray &out, int value, int digits)
{
    // Writes exactly `digits` digits with leading zeros, from the low digits of value. The buffer
    // holds at most 4 digits, the widest used (the year).
    char text[4];
    for (int i = digits - 1; i >= 0; --i, value /= 10)
        text[i] = char('0' + value % 10);
    out.append(text, digits);
}

bool appendDateDigits(QByteArray &out, const QDate &date)
{
    // Years outside 0 to 9999 do not fit four digits; the caller then writes null.
    if (date.year() < 0 || date.year() > 9999)
        return false;
    appendDigits(out, date.year(), 4);
    out += '-';
    appendDigits(out, date.month(), 2);
    out += '-';
    appendDigits(out, date.day(), 2);
    return true;
}

void appendTimeDigits(QByteArray &out, const QTime &time, bool withMilliseconds)
{
    appendDigits(out, time.hour(), 2);
    out += ':';
    appendDigits(out, time.minute(), 2);
    out += ':';
    appendDigits(out, time.second(), 2);
    if (withMilliseconds) {
        out += '.';
        appendDigits(out, time.msec(), 3);
    }
}

// A date or time cell; false when the value has no such form (the caller writes null).
bool appendMoment(QByteArray &out, ColumnType type, const QVariant &value)
{
    // The opening quote goes out before the value is known to be valid; on false, appendCellText
    // truncates back to where it started.
    out += '"';
    if (type == ColumnType::Date) {
        const QDate date = value.toDate();
        if (!date.isValid() || !appendDateDigits(out, date))
            return false;
    } else if (type == ColumnType::Time) {
        const QTime time = value.toTime();
        if (!time.isValid())
            return false;
        // Time cells carry no milliseconds, unlike date-time cells.
        appendTimeDigits(out, time, false);
    } else {
        const QDateTime moment = value.toDateTime();
        if (!moment.isValid() || !appendDateDigits(out, moment.date()))
            return false;
        out += 'T';
        appendTimeDigits(out, moment.time(), true);
    }
    out += '"';
    return true;
}

} // namespace

QString columnTypeName(ColumnType type)
{
    for (const TypeName &entry : TypeNames) {
        if (entry.type == type)
            return entry.name;
    }
    return {};
}

std::optional<ColumnType> columnTypeFromName(const QString &name)
{
    for (const TypeName &entry : TypeNames) {
        if (entry.name == name)
            return entry.type;
    }
    return std::nullopt;
}

QJsonObject encodeColumn(const Column &column)
{
    QJsonObject object{{QStringLiteral("name"), column.name}, {QStringLiteral("type"), columnTypeName(column.type)}};
    // A size of 0 is left out, and decodeColumn reads a missing size back as 0.
    if (column.size != 0)
        object.insert(QLatin1String("size"), column.size);
    return object;
}

Column decodeColumn(const QJsonValue &value)
{
    const QJsonObject object = value.toObject();
    const QString name = object.value(QLatin1String("name")).toString();
    const auto type = columnTypeFromName(object.value(QLatin1String("type")).toString());
    // Reading before checking does no harm: a non-object gives an empty object and so an empty
    // name.
    if (!value.isObject() || name.isEmpty() || !type)
        throw RpcError(ParseError, QStringLiteral("A data packet column needs a name and a known type"));
    // A missing or non-numeric size reads as 0.
    return Column{name, *type, object.value(QLatin1String("size")).toInt()};
}

QJsonArray encodeColumns(const QList<Column> &columns)
{
    QJsonArray array;
    for (const Column &column : columns)
        array.append(encodeColumn(column));
    return array;
}

QList<Column> decodeColumns(const QJsonValue &value)
{
    if (!value.isArray())
        throw RpcError(ParseError, QStringLiteral("A data packet needs a list of columns"));
    // One bad column aborts the whole list with the exception from decodeColumn.
    QList<Column> columns;
    for (const QJsonValue &column : value.toArray())
        columns.append(decodeColumn(column));
    return columns;
}

QJsonValue cellToJson(ColumnType type, const QVariant &value)
{
    // An invalid or null QVariant is null whatever the column type.
    if (!value.isValid() || value.isNull())
        return QJsonValue::Null;
    switch (type) {
    case ColumnType::Integer:
        return value.toInt();
    case ColumnType::LargeInt:
        return value.toLongLong();
    case ColumnType::Float:
    case ColumnType::Currency:
    case ColumnType::Bcd:
        return value.toDouble();
    case ColumnType::Boolean:
        return value.toBool();
    case ColumnType::String:
    case ColumnType::Memo:
        return value.toString();
    case ColumnType::Date:
        return value.toDate().toString(DateFormat);
    case ColumnType::Time:
        return value.toTime().toString(TimeFormat);
    case ColumnType::DateTime:
        return value.toDateTime().toString(DateTimeFormat);
    case ColumnType::Blob:
        // Blobs travel as base64 text.
        return QString::fromLatin1(value.toByteArray().toBase64());
    }
    return QJsonValue::Null;
}

void appendCellText(QByteArray &out, ColumnType type, const QVariant &value)
{
    if (!value.isValid() || value.isNull()) {
        out += "null";
        return;
    }
    switch (type) {
    case ColumnType::Integer:
        appendJsonInteger(out, value.toInt());
        return;
    case ColumnType::LargeInt:
        appendJsonInteger(out, value.toLongLong());
        return;
    case ColumnType::Float:
    case ColumnType::Currency:
    case ColumnType::Bcd:
        appendJsonNumber(out, value.toDouble());
        return;
    case ColumnType::Boolean:
        out += value.toBool() ? "true" : "false";
        return;
    case ColumnType::String:
    case ColumnType::Memo:
        appendJsonString(out, value.toString());
        return;
    case ColumnType::Blob:
        out += '"';
        out += value.toByteArray().toBase64();
        out += '"';
        return;
    case ColumnType::Date:
    case ColumnType::Time:
    case ColumnType::DateTime: {
        const qsizetype start = out.size();
        if (!appendMoment(out, type, value)) {
            out.truncate(start);
            out += "null";
        }
        return;
    }
    }
    // Reached only for a type value outside the enumerators.
    out += "null";
}

QVariant cellFromJson(ColumnType type, const QJsonValue &value)
{
    // JSON null gives an empty QVariant for every type. An absent cell (undefined) is not null, so
    // it fails the type check.
    if (value.isNull())
        return {};
    switch (type) {
    case ColumnType::Integer:
        // For example, 2147483648 is outside qint32 and is refused.
        return int(wholeNumber(type, value, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
    case ColumnType::LargeInt:
        // This is plus or minus 2^53, the range where every whole double is exact, so larger
        // 64-bit values are refused.
        return qint64(wholeNumber(type, value, -9007199254740992.0, 9007199254740992.0));
    case ColumnType::Float:
    case ColumnType::Currency:
    case ColumnType::Bcd:
        // Whole numbers are JSON numbers too, so any number is accepted for these columns.
        if (!value.isDouble())
            badCell(type, value);
        return value.toDouble();
    case ColumnType::Boolean:
        if (!value.isBool())
            badCell(type, value);
        return value.toBool();
    case ColumnType::String:
    case ColumnType::Memo:
        if (!value.isString())
            badCell(type, value);
        return value.toString();
    case ColumnType::Date:
        return parsed<QDate>(type, value, parseDate, DateFormat);
    case ColumnType::Time:
        return parsed<QTime>(type, value, parseTime, TimeFormat);
    case ColumnType::DateTime:
        return parsed<QDateTime>(type, value, parseDateTime, DateTimeFormat);
    case ColumnType::Blob: {
        if (!value.isString())
            badCell(type, value);
        // Strict decoding: any character outside base64 makes the cell invalid instead of being
        // skipped.
        const auto decoded = QByteArray::fromBase64Encoding(value.toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded)
            badCell(type, value);
        return *decoded;
    }
    }
    return {};
}

PacketWriter::PacketWriter(QList<Column> columns)
    : m_columns(std::move(columns))
{
}

void PacketWriter::addRow(const QVariantList &cells)
{
    // Each row needs one cell per column. In release builds a short row gets null cells through
    // value(i).
    Q_ASSERT(cells.size() == m_columns.size());
    // Commas go between rows, not before the first; m_rowCount counts the rows added.
    if (m_rowCount++ > 0)
        m_rows += ',';
    m_rows += '[';
    for (qsizetype i = 0; i < m_columns.size(); ++i) {
        if (i > 0)
            m_rows += ',';
        appendCellText(m_rows, m_columns[i].type, cells.value(i));
    }
    m_rows += ']';
}

JsonText PacketWriter::toText() const
{
    QByteArray text;
    // A rough reserve: the rows plus an allowance per column for the header.
    text.reserve(m_rows.size() + 64 * m_columns.size() + 32);
    text += "{\"columns\":";
    text += JsonText(encodeColumns(m_columns)).text();
    text += ",\"rows\":[";
    text += m_rows;
    text += "]}";
    return JsonText::verbatim(std::move(text));
}

QJsonObject PacketWriter::toJson() const
{
    // Builds the object by parsing toText's output, so both give the same packet, at the cost of a
    // full parse.
    return QJsonDocument::fromJson(toText().text()).object();
}

} // namespace wire
