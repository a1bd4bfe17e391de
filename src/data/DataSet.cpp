/*
 * Holds one result as Field descriptions plus one ColumnStore per column, a current-row cursor, a
 * one-row edit buffer and signals that let views follow. SetData replaces the fields with the
 * packet's columns; copyFromReader keeps any existing fields and requires the packet to match
 * them. Values given after edit stay in the buffer until post writes them into the current row,
 * and every cursor move posts first. disableControls and enableControls nest, so a batch of work
 * raises one aboutToReset and one reset.
 */
#include "data/DataSet.h"

#include "data/CellText.h"
#include "data/CellValue.h"
#include "data/DecodedPacket.h"
#include "data/PacketJson.h"

#include <stdexcept>

namespace data {

namespace {

[[noreturn]] void fail(const QString &text)
{
    throw std::runtime_error(text.toStdString());
}

QString describe(const wire::Column &column)
{
    return QStringLiteral("%1 (%2)").arg(column.name, wire::columnTypeName(column.type));
}

} // namespace

DataSet::DataSet(QObject *parent)
    : QObject(parent)
{
}

DataSet::~DataSet() = default;

void DataSet::SetData(const QJsonObject &packet)
{
    load(decodePacket(packet), false);
}

void DataSet::SetData(const PacketJson &packet)
{
    load(decodePacket(packet.text()), false);
}

void DataSet::SetDataFromJson(const QByteArray &json)
{
    load(decodePacket(QByteArrayView(json)), false);
}

void DataSet::copyFromReader(const QJsonObject &reader)
{
    load(decodePacket(reader), !m_fields.empty());
}

void DataSet::copyFromReader(const PacketJson &reader)
{
    load(decodePacket(reader.text()), !m_fields.empty());
}

void DataSet::copyFromReaderJson(const QByteArray &json)
{
    load(decodePacket(QByteArrayView(json)), !m_fields.empty());
}

void DataSet::matchFields(const DecodedPacket &packet) const
{
    // The walk goes to the longer of the two lists, so an extra column on either side is reported.
    // The first position whose name (compared case-insensitively) or type differs throws. With 3
    // fields and a 4-column packet, column 4 is reported against "nothing".
    const qsizetype count = std::max<qsizetype>(packet.columns.size(), fieldCount());
    for (qsizetype i = 0; i < count; ++i) {
        const Field *mine = i < fieldCount() ? m_fields[size_t(i)].get() : nullptr;
        const wire::Column *theirs = i < packet.columns.size() ? &packet.columns[i] : nullptr;
        if (mine && theirs && mine->type() == theirs->type
            && mine->name().compare(theirs->name, Qt::CaseInsensitive) == 0)
            continue;
        const QString expected = mine ? describe(wire::Column{mine->name(), mine->type(), 0}) : QStringLiteral("nothing");
        const QString found = theirs ? describe(*theirs) : QStringLiteral("nothing");
        fail(QStringLiteral("The result does not match the dataset's fields: column %1 is %2, the dataset has %3")
                 .arg(i + 1)
                 .arg(found, expected));
    }
}

void DataSet::load(DecodedPacket &&packet, bool keepFields)
{
    // Matching runs before beginReset, so a mismatch throws with the dataset and its views
    // untouched.
    if (keepFields)
        matchFields(packet);
    beginReset();
    // A pending edit is dropped, not posted, because the rows it belonged to are being replaced.
    m_editing = false;
    if (!keepFields) {
        // With keepFields, the existing Field objects survive, so pointers from field or
        // fieldByName stay valid across a reload.
        m_fields.clear();
        for (qsizetype i = 0; i < packet.columns.size(); ++i)
            m_fields.push_back(std::make_unique<Field>(packet.columns[i], int(i)));
    }
    m_columns = std::move(packet.stores);
    m_rowCount = packet.rowCount;
    m_active = true;
    m_recNo = 0;
    endReset();
}

void DataSet::close()
{
    beginReset();
    m_editing = false;
    for (ColumnStore &column : m_columns)
        column = ColumnStore(column.type());
    m_rowCount = 0;
    m_active = false;
    m_recNo = 0;
    endReset();
}

void DataSet::clearFields()
{
    beginReset();
    m_editing = false;
    // This destroys the Field objects, so pointers handed out earlier must not be used. The next
    // copyFromReader sees no fields and takes the packet's columns as SetData does.
    m_fields.clear();
    m_columns.clear();
    m_rowCount = 0;
    m_active = false;
    m_recNo = 0;
    endReset();
}

Field *DataSet::field(int index) const
{
    // An index out of range gives nullptr rather than throwing; requireField is the throwing
    // lookup by name.
    return index >= 0 && index < fieldCount() ? m_fields[size_t(index)].get() : nullptr;
}

Field *DataSet::fieldByName(const QString &name) const
{
    for (const auto &field : m_fields) {
        if (field->name().compare(name, Qt::CaseInsensitive) == 0)
            return field.get();
    }
    return nullptr;
}

int DataSet::requireField(const QString &name) const
{
    const Field *found = fieldByName(name);
    if (!found)
        fail(QStringLiteral("Field '%1' not found").arg(name));
    return found->index();
}

void DataSet::first()
{
    moveTo(0);
}

void DataSet::next()
{
    // At the end nothing happens, so a loop of next calls stops at eof.
    if (!eof())
        moveTo(m_recNo + 1);
}

void DataSet::setRecNo(int row)
{
    // For 5 rows the valid values are 0 to 4; setRecNo(5) throws std::out_of_range.
    if (row < 0 || row >= recordCount())
        throw std::out_of_range("The dataset has no row " + std::to_string(row));
    moveTo(row);
}

void DataSet::moveTo(int row)
{
    // Posting first writes pending edits into the row they were made on, before m_recNo changes.
    post();
    m_recNo = row;
    if (!controlsDisabled())
        emit cursorMoved(row);
}

bool DataSet::locate(const QString &field, const QVariant &value)
{
    const int column = requireField(field);
    post();
    if (!m_active)
        return false;
    // The search value is fitted to the column's type so it can equal a stored cell: "42" for an
    // Integer field becomes 42. A value that cannot fit, an inactive dataset or no match returns
    // false with the cursor unmoved, though any pending edit has already been posted. An unknown
    // field name throws.
    const auto wanted = fitCell(m_fields[size_t(column)]->type(), value);
    if (!wanted)
        return false;
    const qsizetype row = m_columns[size_t(column)].find(*wanted);
    if (row < 0)
        return false;
    moveTo(int(row));
    return true;
}

QVariant DataSet::value(const QString &field) const
{
    const int column = requireField(field);
    // An unposted edit of this field wins over the stored cell. Otherwise the current row's value
    // is returned, or an invalid QVariant at eof.
    if (m_editing && m_edited[size_t(column)])
        return m_editValues[size_t(column)];
    return eof() ? QVariant() : value(m_recNo, column);
}

QVariant DataSet::value(int row, int column) const
{
    // A row or column outside the data gives an invalid QVariant; isNull counts it as null, and
    // number as 0.0.
    if (row < 0 || row >= recordCount() || column < 0 || column >= fieldCount())
        return {};
    return m_columns[size_t(column)].value(row);
}

bool DataSet::isNull(int row, int column) const
{
    if (row < 0 || row >= recordCount() || column < 0 || column >= fieldCount())
        return true;
    return m_columns[size_t(column)].isNull(row);
}

double DataSet::number(int row, int column) const
{
    return isNull(row, column) ? 0.0 : m_columns[size_t(column)].number(row);
}

QString DataSet::displayText(int row, int column, const QLocale &locale) const
{
    if (isNull(row, column))
        return {};
    return cellText(m_columns[size_t(column)], row, *m_fields[size_t(column)], locale);
}

void DataSet::edit()
{
    if (m_editing)
        return;
    // Throws when the dataset is inactive or at eof. A second edit while already editing keeps the
    // buffer as it is.
    if (!m_active || eof())
        fail(QStringLiteral("There is no current record to edit"));
    m_editing = true;
    // Both buffers are sized to the field count, with every column unmarked.
    m_editValues.assign(m_fields.size(), QVariant());
    m_edited.assign(m_fields.size(), false);
}

void DataSet::setValue(const QString &field, const QVariant &value)
{
    const int column = requireField(field);
    if (!m_editing)
        fail(QStringLiteral("The dataset is not in edit mode"));
    const Field &target = *m_fields[size_t(column)];
    // Fitting here means post never meets an unfit value. "abc" for an Integer field throws with
    // the value, the field name and the type name, while a null value fits and marks the cell to
    // become null.
    const auto fitted = fitCell(target.type(), value);
    if (!fitted)
        fail(QStringLiteral("The value '%1' does not fit field %2 (%3)")
                 .arg(value.toString(), target.name(), wire::columnTypeName(target.type())));
    m_editValues[size_t(column)] = *fitted;
    m_edited[size_t(column)] = true;
}

void DataSet::post()
{
    if (!m_editing)
        return;
    // Editing ends before the writes, and only marked columns are written, so untouched cells keep
    // their stored values.
    m_editing = false;
    for (size_t column = 0; column < m_edited.size(); ++column) {
        if (m_edited[column])
            m_columns[column].set(m_recNo, m_editValues[column]);
    }
    if (!controlsDisabled())
        emit rowChanged(m_recNo);
}

void DataSet::cancel()
{
    // Only the flag drops. The buffers are reset by the next edit, and value ignores them
    // meanwhile.
    m_editing = false;
}

void DataSet::displayFormatsSet()
{
    if (!controlsDisabled())
        emit displayFormatsChanged();
}

void DataSet::disableControls()
{
    // The counter nests: the sequence disable, disable, load, enable, enable emits aboutToReset on
    // the first disable and reset on the last enable only.
    if (m_disabledCount++ == 0)
        emit aboutToReset();
}

void DataSet::enableControls()
{
    // Extra enable calls at zero are ignored, so the counter never goes below zero.
    if (m_disabledCount > 0 && --m_disabledCount == 0)
        emit reset();
}

void DataSet::beginReset()
{
    // These stay silent while controls are disabled, which leaves the single reset to the
    // outermost enableControls.
    if (!controlsDisabled())
        emit aboutToReset();
}

void DataSet::endReset()
{
    if (!controlsDisabled())
        emit reset();
}

} // namespace data
