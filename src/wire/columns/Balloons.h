#pragma once

#include "wire/columns/ColumnKinds.h"

// BalonGetir: one row of tab counts; the client reads them by position.
namespace wire::columns::balloons {
inline constexpr QLatin1StringView SEPET{"SEPET"};
inline constexpr QLatin1StringView YENI{"YENI"};
inline constexpr QLatin1StringView KAMPANYA{"KAMPANYA"};
inline constexpr QLatin1StringView DUYURU{"DUYURU"};
inline constexpr QLatin1StringView BAKIYE{"BAKIYE"};
inline QList<Column> list() { return {integer(SEPET), integer(YENI), integer(KAMPANYA), integer(DUYURU), number(BAKIYE)}; }
} // namespace wire::columns::balloons
