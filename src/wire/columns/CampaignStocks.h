#pragma once

#include "wire/columns/ColumnKinds.h"

// KampanyaliVer2: the stock list's columns, where FIYAT is the campaign price, and then the
// former list price.
namespace wire::columns::campaign_stocks {
inline constexpr QLatin1StringView ESKIFIYAT{"ESKIFIYAT"};
inline Column eskiFiyat() { return number(ESKIFIYAT); }
} // namespace wire::columns::campaign_stocks
