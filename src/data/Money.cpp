/*
 * Rounds through decimal text. roundDecimal gives the sign and the digits to two places, which are
 * joined as in "-12.35" and parsed back, so the result is the double nearest that decimal.
 */
#include "data/Money.h"

#include "data/Decimal.h"

#include <charconv>
#include <cmath>

namespace data {

double Yuvarla(double value)
{
    if (!std::isfinite(value))
        return value;
    const RoundedDecimal rounded = roundDecimal(value, 2);
    const QByteArray text = (rounded.negative ? "-" : "") + rounded.integerDigits + '.' + rounded.fractionDigits;
    double result = 0;
    std::from_chars(text.constData(), text.constData() + text.size(), result);
    return result;
}

} // namespace data
