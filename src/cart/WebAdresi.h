#pragma once

#include <QString>

namespace orders {

// The vendor's web host (TOLVAR_WEB_ROOT overrides the compiled-in one), without a trailing slash.
QString webKoku();

// The address of an item's picture on the web host.
QString resimAdresi(int stokno);

} // namespace orders
