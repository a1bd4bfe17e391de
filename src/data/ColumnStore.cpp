/*
 * Keeps a column's cells in per-type vectors beside a null mask. Each row sits at the same index
 * in m_nulls and in the single vector its type uses: Integer, Date and Time share m_int32, while
 * LargeInt and DateTime share m_int64. Rows are added by appendNull, append or the typed appendX
 * methods and changed by set, which expect values already shaped by fitCell. value, number and
 * text read cells back, and find searches them.
 */
#include "data/ColumnStore.h"

#include "data/CellValue.h"

#include <limits>
#include <stdexcept>

namespace data {

using wire::ColumnType;

ColumnStore::ColumnStore(ColumnType type)
    : m_type(type)
{
}

QVariant ColumnStore::value(qsizetype row) const
{
    // A null row gives an invalid QVariant before any vector is read. Other rows are rebuilt from
    // the stored form, for example a Date's day number back into a QDate.
    if (isNull(row))
        return {};
    const auto i = size_t(row);
    switch (m_type) {
    case ColumnType::Integer:
        return m_int32[i];
    case ColumnType::LargeInt:
        return m_int64[i];
    case ColumnType::Float:
    case ColumnType::Currency:
    case ColumnType::Bcd:
        return m_double[i];
    case ColumnType::Boolean:
        return m_bool[i] != 0;
    case ColumnType::String:
    case ColumnType::Memo:
        return QString::fromUtf8(text(row));
    case ColumnType::Date:
        return dateFromDayNumber(m_int32[i]);
    case ColumnType::Time:
        return QTime::fromMSecsSinceStartOfDay(m_int32[i]);
    case ColumnType::DateTime:
        return dateTimeFromStamp(m_int64[i]);
    case ColumnType::Blob:
        return m_blob[i];
    }
    return {};
}

double ColumnStore::number(qsizetype row) const
{
    // The null mask is not consulted: a null numeric row reads as the 0 placeholder from
    // appendNull, and non-numeric types always give 0.
    const auto i = size_t(row);
    switch (m_type) {
    case ColumnType::Integer:
        return m_int32[i];
    case ColumnType::LargeInt:
        return double(m_int64[i]);
    case ColumnType::Float:
    case ColumnType::Currency:
    case ColumnType::Bcd:
        return m_double[i];
    default:
        return 0;
    }
}

QByteArrayView ColumnStore::text(qsizetype row) const
{
    // The view points into m_textBuffer and is valid only until the next text is stored, because
    // appending may reallocate the string. A null row's {0, 0} reference gives an empty view.
    const TextRef ref = m_text[size_t(row)];
    return QByteArrayView(m_textBuffer.data() + ref.offset, ref.length);
}

void ColumnStore::append(const QVariant &value)
{
    // Pushing a null first grows the mask and the typed vector in step, so set can then write the
    // last row; an invalid value leaves the row null.
    appendNull();
    if (value.isValid())
        set(size() - 1, value);
}

void ColumnStore::set(qsizetype row, const QVariant &value)
{
    if (!value.isValid()) {
        m_nulls[size_t(row)] = true;
        return;
    }
    // The slot is written before the null flag is cleared. If setSlot throws (a date out of range,
    // text over the limit), the row keeps its previous null state.
    setSlot(row, value);
    m_nulls[size_t(row)] = false;
}

void ColumnStore::setSlot(qsizetype row, const QVariant &value)
{
    const auto i = size_t(row);
    switch (m_type) {
    case ColumnType::Integer:
        m_int32[i] = value.toInt();
        break;
    case ColumnType::LargeInt:
        m_int64[i] = value.toLongLong();
        break;
    case ColumnType::Float:
    case ColumnType::Currency:
    case ColumnType::Bcd:
        m_double[i] = value.toDouble();
        break;
    case ColumnType::Boolean:
        m_bool[i] = value.toBool() ? 1 : 0;
        break;
    case ColumnType::String:
    case ColumnType::Memo:
        // Rewriting a text cell appends the new bytes and repoints the reference; the earlier
        // bytes stay in the buffer.
        m_text[i] = storeText(value.toString().toUtf8());
        break;
    case ColumnType::Date:
        m_int32[i] = dayNumber(value.toDate());
        break;
    case ColumnType::Time:
        m_int32[i] = value.toTime().msecsSinceStartOfDay();
        break;
    case ColumnType::DateTime:
        m_int64[i] = dateTimeStamp(value.toDateTime());
        break;
    case ColumnType::Blob:
        m_blob[i] = value.toByteArray();
        break;
    }
}

qsizetype ColumnStore::find(const QVariant &value, qsizetype from) const
{
    // For text columns, the search value is encoded to UTF-8 once and compared byte by byte with
    // each row. Other types compare QVariants, so the value must already be in the column's
    // natural type.
    const bool text = m_type == ColumnType::String || m_type == ColumnType::Memo;
    const QByteArray utf8 = text ? value.toString().toUtf8() : QByteArray();
    for (qsizetype row = from; row < size(); ++row) {
        // An invalid search value matches only null rows, and a null row never matches a valid
        // value.
        if (!value.isValid() || isNull(row)) {
            if (!value.isValid() && isNull(row))
                return row;
        } else if (text ? this->text(row) == QByteArrayView(utf8) : this->value(row) == value) {
            return row;
        }
    }
    return -1;
}

void ColumnStore::appendNull()
{
    m_nulls.push_back(true);
    // Only the vector of this column's type gets a placeholder, which keeps its length equal to
    // that of m_nulls.
    switch (m_type) {
    case ColumnType::Integer:
    case ColumnType::Date:
    case ColumnType::Time:
        m_int32.push_back(0);
        break;
    case ColumnType::LargeInt:
    case ColumnType::DateTime:
        m_int64.push_back(0);
        break;
    case ColumnType::Float:
    case ColumnType::Currency:
    case ColumnType::Bcd:
        m_double.push_back(0);
        break;
    case ColumnType::Boolean:
        m_bool.push_back(0);
        break;
    case ColumnType::String:
    case ColumnType::Memo:
        m_text.push_back(TextRef{0, 0});
        break;
    case ColumnType::Blob:
        m_blob.emplace_back();
        break;
    }
}

void ColumnStore::appendInt32(qint32 value)
{
    // The typed appends do not check the column's type, so the caller must pick the one whose
    // vector the type uses, such as appendInt32 for Integer, Date or Time.
    m_nulls.push_back(false);
    m_int32.push_back(value);
}

void ColumnStore::appendInt64(qint64 value)
{
    m_nulls.push_back(false);
    m_int64.push_back(value);
}

void ColumnStore::appendDouble(double value)
{
    m_nulls.push_back(false);
    m_double.push_back(value);
}

void ColumnStore::appendBool(bool value)
{
    m_nulls.push_back(false);
    m_bool.push_back(value ? 1 : 0);
}

void ColumnStore::appendText(QByteArrayView utf8)
{
    const TextRef ref = storeText(utf8);
    m_nulls.push_back(false);
    m_text.push_back(ref);
}

ColumnStore::TextRef ColumnStore::storeText(QByteArrayView utf8)
{
    constexpr size_t limit = std::numeric_limits<quint32>::max();
    // Offsets and lengths are 32-bit, and the check runs before anything is written, so a refused
    // text leaves the buffer unchanged. With 10 bytes already stored, appending "abc" returns {10,
    // 3}.
    if (m_textBuffer.size() + size_t(utf8.size()) > limit)
        throw std::runtime_error("A text column holds more than 4 GiB of text");
    const TextRef ref{quint32(m_textBuffer.size()), quint32(utf8.size())};
    m_textBuffer.append(utf8.data(), size_t(utf8.size()));
    return ref;
}

void ColumnStore::squeeze()
{
    // shrink_to_fit is a non-binding request, so capacity may stay as it was.
    m_nulls.shrink_to_fit();
    m_int32.shrink_to_fit();
    m_int64.shrink_to_fit();
    m_double.shrink_to_fit();
    m_bool.shrink_to_fit();
    m_text.shrink_to_fit();
    m_textBuffer.shrink_to_fit();
    m_blob.shrink_to_fit();
}

} // namespace data
