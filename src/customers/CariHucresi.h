#pragma once

#include "data/DataSet.h"

#include <QVariant>

namespace customers {

// A cell of the customer list; nothing for no row or a field the last result did not bring.
inline QVariant cariHucresi(const data::DataSet &cariler, int row, QLatin1StringView field)
{
    const data::Field *f = cariler.fieldByName(QString(field));
    if (row < 0 || row >= cariler.recordCount() || !f)
        return {};
    return cariler.value(row, f->index());
}

} // namespace customers
