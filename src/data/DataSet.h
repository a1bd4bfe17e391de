#pragma once

#include "data/ColumnStore.h"
#include "data/Field.h"

#include <QByteArray>
#include <QJsonObject>
#include <QLocale>
#include <QObject>
#include <QVariant>
#include <memory>
#include <vector>

namespace data {

struct DecodedPacket;
class PacketJson;

// The in-memory table every screen fills from the server and reads: typed fields, rows kept
// column by column, a cursor, editing of the current row, and signals so a view can let go of
// the data while it is replaced and take it up again afterwards.
//
// Loading a bad packet throws std::runtime_error and leaves the dataset as it was.
class DataSet : public QObject
{
    Q_OBJECT

public:
    explicit DataSet(QObject *parent = nullptr);
    ~DataSet() override;

    // A data packet: replaces the fields (display formats start empty, earlier Field pointers
    // are gone) and the rows.
    void SetData(const QJsonObject &packet);
    // The same from the packet's JSON text, without building a QJsonDocument first.
    void SetData(const PacketJson &packet);
    void SetDataFromJson(const QByteArray &json);
    // A reader: the first one defines the fields; a later one must have the same columns, by
    // position, name and type, and replaces only the rows.
    void copyFromReader(const QJsonObject &reader);
    void copyFromReader(const PacketJson &reader);
    void copyFromReaderJson(const QByteArray &json);

    bool isActive() const { return m_active; }
    int recordCount() const { return m_active ? int(m_rowCount) : 0; }
    bool isEmpty() const { return recordCount() == 0; }
    // Drops the rows; the fields stay, so a reader copied later must still match them.
    void close();
    // Closes and forgets the fields too.
    void clearFields();
    // Takes the fields and rows of `loaded` (filled on a worker, say) as one reset of the views;
    // `loaded` is left without fields. Both on the views' thread.
    void takeOver(DataSet &loaded);

    int fieldCount() const { return int(m_fields.size()); }
    Field *field(int index) const;
    // Case-insensitive, as field names are; nullptr when there is no such field.
    Field *fieldByName(const QString &name) const;

    // The cursor. After the last row it stands at recNo() == recordCount() and eof() is true.
    void first();
    void next();
    bool eof() const { return m_recNo >= recordCount(); }
    int recNo() const { return m_recNo; }
    void setRecNo(int row);
    // Moves to the first row whose field equals `value` (null finds null) and returns true;
    // otherwise returns false and the cursor stays.
    bool locate(const QString &field, const QVariant &value);

    // The current row's value, the edited one while the row is in edit; invalid (null) when
    // there is no current row. An unknown field throws.
    QVariant value(const QString &field) const;
    QVariant value(int row, int column) const;
    bool isNull(int row, int column) const;
    double number(int row, int column) const;
    // The cell as the user sees it: numbers through their field's display format, in `locale`.
    QString displayText(int row, int column, const QLocale &locale = QLocale()) const;

    // Editing the current row: edit(), setValue() any number of times, then post() to store the
    // values (one rowChanged) or cancel(). Moving the cursor posts a pending edit. A value that
    // does not fit its field throws and changes nothing.
    void edit();
    void setValue(const QString &field, const QVariant &value);
    void post();
    void cancel();
    bool isEditing() const { return m_editing; }

    // While controls are disabled no signal is sent; views show nothing until enableControls().
    // Calls nest. Call both on the views' thread, around a fill that runs on a worker.
    void disableControls();
    // Tells the views that field display formats were set after a load, so what they show and
    // sum is drawn again in the new formats.
    void displayFormatsSet();
    void enableControls();
    bool controlsDisabled() const { return m_disabledCount > 0; }

signals:
    void aboutToReset();
    void reset();
    void rowChanged(int row);
    void displayFormatsChanged();
    void cursorMoved(int row);

private:
    void load(DecodedPacket &&packet, bool keepFields);
    void matchFields(const DecodedPacket &packet) const;
    int requireField(const QString &name) const;
    void moveTo(int row);
    void beginReset();
    void endReset();

    std::vector<std::unique_ptr<Field>> m_fields;
    std::vector<ColumnStore> m_columns;
    qsizetype m_rowCount = 0;
    bool m_active = false;
    int m_recNo = 0;
    bool m_editing = false;
    std::vector<QVariant> m_editValues;
    std::vector<bool> m_edited;
    int m_disabledCount = 0;
};

} // namespace data
