/*
 * Names the eight columns of the sold-items report and lists them in declaration order. There are
 * four text columns (BARKOD, KOD and DEPARTMAN with 50, ADI with 100), then four number columns.
 * BARKOD gets 50 here against 30 in the other sets.
 */
#pragma once

#include "wire/columns/ColumnKinds.h"

// RaporEnCokSatilanStoklar: the items sold in a date range, best sellers first.
namespace wire::columns::sold_items {
inline constexpr QLatin1StringView BARKOD{"BARKOD"};
inline constexpr QLatin1StringView KOD{"KOD"};
inline constexpr QLatin1StringView ADI{"ADI"};
inline constexpr QLatin1StringView DEPARTMAN{"DEPARTMAN"};
inline constexpr QLatin1StringView MIKTAR{"MIKTAR"};
inline constexpr QLatin1StringView NETTUTAR{"NETTUTAR"};
inline constexpr QLatin1StringView TLVERGI{"TLVERGI"};
inline constexpr QLatin1StringView TUTAR{"TUTAR"};
inline QList<Column> list()
{
    return {text(BARKOD, 50), text(KOD, 50), text(ADI, 100), text(DEPARTMAN, 50), number(MIKTAR), number(NETTUTAR),
            number(TLVERGI), number(TUTAR)};
}
} // namespace wire::columns::sold_items
