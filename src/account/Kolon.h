#pragma once

#include "widgets/GridColumn.h"

// How a column of the account windows starts: shown, hidden but offered in the column menu, or
// never to be shown.
enum class Gorunum { Gorunur, Istenirse, Asla };

inline GridColumn kolon(const QString &field, const QString &caption, Gorunum gorunum = Gorunum::Gorunur)
{
    GridColumn c;
    c.field = field;
    c.caption = caption;
    c.visible = gorunum == Gorunum::Gorunur;
    c.offered = gorunum != Gorunum::Asla;
    return c;
}
