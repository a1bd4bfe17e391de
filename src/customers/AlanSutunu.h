#pragma once

#include "widgets/GridColumn.h"

namespace customers {

// A column captioned with its field name, as this folder's lists show them.
inline GridColumn alanSutunu(QLatin1StringView field, int width, bool visible = true)
{
    GridColumn c;
    c.field = QString(field);
    c.caption = c.field;
    c.width = width;
    c.visible = visible;
    return c;
}

} // namespace customers
