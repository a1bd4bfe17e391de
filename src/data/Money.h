#pragma once

#include <QLocale>
#include <QString>

namespace data {

// Rounds money to two decimals, halves away from zero, as the user reads the number:
// 1.005 → 1.01 and 2.675 → 2.68 although neither is exactly that double. NaN and infinities
// come back unchanged.
double Yuvarla(double value);

// Formats a number with a display pattern such as "#,###,##0.00" or "#,###,##00.00" in the
// separators of `locale`: '0' is a digit always shown, '#' one shown when needed, ',' anywhere
// in the digits asks for thousands groups, '.' places the decimal separator. Text in quotes and
// other characters are kept as written; "positive;negative;zero" sections choose by the sign.
// Rounds like Yuvarla. An empty pattern gives the plain number with up to 15 significant digits.
QString formatNumber(double value, const QString &format, const QLocale &locale = QLocale());

} // namespace data
