#pragma once

#include "wire/DataPacket.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QVariant>
#include <string>
#include <vector>

namespace data {

// The cells of one column, kept in one typed vector plus a null mask instead of a QVariant per
// cell: integers, dates (day numbers) and times (milliseconds) as 32-bit values, large integers
// and date-times as 64-bit values, numbers as doubles, text as UTF-8 in one shared buffer.
class ColumnStore
{
public:
    explicit ColumnStore(wire::ColumnType type);

    wire::ColumnType type() const { return m_type; }
    qsizetype size() const { return qsizetype(m_nulls.size()); }
    bool isNull(qsizetype row) const { return m_nulls[size_t(row)]; }

    // The natural Qt value (see wire::cellFromJson); an invalid QVariant for a null cell.
    QVariant value(qsizetype row) const;
    // For numeric columns.
    double number(qsizetype row) const;
    // For text columns: the UTF-8 bytes of the cell.
    QByteArrayView text(qsizetype row) const;

    // `value` in the column's natural type, as fitCell makes it; invalid for null.
    void append(const QVariant &value);
    void set(qsizetype row, const QVariant &value);
    // First row from `from` on whose cell equals `value` (null matches null), or -1.
    qsizetype find(const QVariant &value, qsizetype from = 0) const;

    void appendNull();
    void appendInt32(qint32 value);
    void appendInt64(qint64 value);
    void appendDouble(double value);
    void appendBool(bool value);
    void appendText(QByteArrayView utf8);

    // Gives back the room reserved for growth once loading is done.
    void squeeze();

private:
    struct TextRef {
        quint32 offset;
        quint32 length;
    };
    TextRef storeText(QByteArrayView utf8);
    void setSlot(qsizetype row, const QVariant &value);

    wire::ColumnType m_type;
    std::vector<bool> m_nulls;
    std::vector<qint32> m_int32;
    std::vector<qint64> m_int64;
    std::vector<double> m_double;
    std::vector<quint8> m_bool;
    std::vector<TextRef> m_text;
    std::string m_textBuffer;
    std::vector<QByteArray> m_blob;
};

} // namespace data
