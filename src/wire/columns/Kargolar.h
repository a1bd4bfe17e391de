#pragma once

#include "wire/columns/ColumnKinds.h"

#include <QList>

// The cargo firms of one cargo kind (KargolarVer).
namespace wire::columns::kargolar {

inline constexpr QLatin1StringView SIRANO{"SIRANO"};
inline constexpr QLatin1StringView ADI{"ADI"};
inline constexpr QLatin1StringView UYARI{"UYARI"};
inline constexpr QLatin1StringView KARGOCINSI{"KARGOCINSI"};

inline QList<Column> list()
{
    return {integer(SIRANO), text(ADI, 50), text(UYARI, 250), integer(KARGOCINSI)};
}

} // namespace wire::columns::kargolar
