/*
 * Names the five columns of the invoice totals result and lists them in declaration order, all as
 * the number kind. No integer, text or date column is part of this set.
 */
#pragma once

#include "wire/columns/ColumnKinds.h"

namespace wire::columns::invoice_totals { // FaturaAltGetir
inline constexpr QLatin1StringView TOPLAM{"TOPLAM"};
inline constexpr QLatin1StringView TOPLAMINDIRIM{"TOPLAMINDIRIM"};
inline constexpr QLatin1StringView MATRAH{"MATRAH"};
inline constexpr QLatin1StringView KDVDAHIL{"KDVDAHIL"};
inline constexpr QLatin1StringView KDVTUTAR{"KDVTUTAR"};

inline QList<Column> list()
{
    return {number(TOPLAM), number(TOPLAMINDIRIM), number(MATRAH), number(KDVDAHIL), number(KDVTUTAR)};
}
} // namespace wire::columns::invoice_totals
