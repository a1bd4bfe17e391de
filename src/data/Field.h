#pragma once

#include "wire/DataPacket.h"

#include <QString>

namespace data {

// One column of a DataSet as screens see it: its name, type and how it is shown.
class Field
{
public:
    Field(const wire::Column &column, int index);

    const QString &name() const { return m_name; }
    wire::ColumnType type() const { return m_type; }
    int size() const { return m_size; }
    int index() const { return m_index; }
    bool isNumeric() const;

    // A number pattern for numeric fields ("#,###,##0.00"); empty shows the plain value.
    const QString &displayFormat() const { return m_displayFormat; }
    void setDisplayFormat(const QString &format) { m_displayFormat = format; }

private:
    QString m_name;
    wire::ColumnType m_type;
    int m_size;
    int m_index;
    QString m_displayFormat;
};

} // namespace data
