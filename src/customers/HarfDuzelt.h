#pragma once

#include <QString>

namespace customers {

// The customer search text as the server expects it: the box's upper-casing leaves a dotless
// "ı" where the user typed one, and every one becomes "i"; blanks around it go.
QString HarfDuzelt(const QString &aranan);

} // namespace customers
