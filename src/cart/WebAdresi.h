#pragma once

#include <QString>

namespace orders {

// The address of an item's picture on the vendor's web host.
QString resimAdresi(int stokno);

} // namespace orders
