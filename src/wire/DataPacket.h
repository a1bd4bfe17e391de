#pragma once

#include "wire/JsonText.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QVariant>
#include <optional>

namespace wire {

// Column types of a data packet. Float is the plain floating-point field that gets the money
// display format; Currency and Bcd are numeric too but not of that plain class.
enum class ColumnType { Integer, LargeInt, Float, Currency, Bcd, Boolean, String, Memo, Date, Time, DateTime, Blob };

QString columnTypeName(ColumnType type);
std::optional<ColumnType> columnTypeFromName(const QString &name);

struct Column {
    QString name;
    ColumnType type = ColumnType::String;
    int size = 0; // for strings: the declared width; 0 when not given
};

// {"name":…,"type":…,"size":…} (size only when non-zero) and back. Throws RpcError(ParseError)
// for a column that is not an object with a name and a known type.
QJsonObject encodeColumn(const Column &column);
Column decodeColumn(const QJsonValue &value);
QJsonArray encodeColumns(const QList<Column> &columns);
QList<Column> decodeColumns(const QJsonValue &value);

// One cell between its JSON form and a QVariant of the natural Qt type:
// Integer → int, LargeInt → qint64, Float/Currency/Bcd → double, Boolean → bool,
// String/Memo → QString, Date → QDate, Time → QTime, DateTime → QDateTime, Blob → QByteArray.
// A null cell is JSON null and an invalid QVariant. fromJson throws RpcError(ParseError)
// for a value that does not fit its column.
QJsonValue cellToJson(ColumnType type, const QVariant &value);
// The same cell written straight onto a packet's text.
void appendCellText(QByteArray &out, ColumnType type, const QVariant &value);
QVariant cellFromJson(ColumnType type, const QJsonValue &value);

// Builds a packet row by row; used by the server to answer with data packets and readers.
class PacketWriter
{
public:
    explicit PacketWriter(QList<Column> columns);
    // Appends one row; `cells` has one value per column, in column order. An invalid QVariant, or
    // an invalid date or time, is a null cell.
    void addRow(const QVariantList &cells);
    qsizetype rowCount() const { return m_rowCount; }
    const QList<Column> &columns() const { return m_columns; }
    // The packet as it goes on the wire. Rows are written as text when they are added: a packet of
    // thousands of rows never exists as a tree of JSON values.
    JsonText toText() const;
    QJsonObject toJson() const;

private:
    QList<Column> m_columns;
    QByteArray m_rows; // "[…],[…]"
    qsizetype m_rowCount = 0;
};

} // namespace wire
