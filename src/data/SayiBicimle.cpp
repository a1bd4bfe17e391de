/*
 * Walks the fields by index and sets the money pattern on each Float field. It then calls
 * displayFormatsSet once after the loop, even when no field matched.
 */
#include "data/SayiBicimle.h"

#include "data/DataSet.h"

namespace data {

void SayiBicimle(DataSet &dataSet)
{
    for (int i = 0; i < dataSet.fieldCount(); ++i) {
        Field *field = dataSet.field(i);
        if (field->type() == wire::ColumnType::Float)
            field->setDisplayFormat(QStringLiteral("#,###,##0.00"));
    }
    dataSet.displayFormatsSet();
}

} // namespace data
