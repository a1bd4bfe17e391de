#pragma once

#include "wire/columns/ColumnKinds.h"

#include <QList>

// A reader of identifiers and names: the delivery statuses (TeslimVer) and cargo kinds (KargoVer).
namespace wire::columns::kimlikAdi {

inline constexpr QLatin1StringView ID{"ID"};
inline constexpr QLatin1StringView ADI{"ADI"};

inline QList<Column> list()
{
    return {integer(ID), text(ADI, 50)};
}

} // namespace wire::columns::kimlikAdi
