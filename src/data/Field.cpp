/*
 * Builds a Field from a wire column's name, type and size, and tells which column types count as
 * numbers.
 */
#include "data/Field.h"

namespace data {

Field::Field(const wire::Column &column, int index)
    : m_name(column.name)
    , m_type(column.type)
    , m_size(column.size)
    , m_index(index)
{
}

bool Field::isNumeric() const
{
    // DataSetModel right-aligns the cells of these five types.
    switch (m_type) {
    case wire::ColumnType::Integer:
    case wire::ColumnType::LargeInt:
    case wire::ColumnType::Float:
    case wire::ColumnType::Currency:
    case wire::ColumnType::Bcd:
        return true;
    default:
        return false;
    }
}

} // namespace data
