#include "data/Decimal.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace data {

bool RoundedDecimal::isZero() const
{
    auto allZero = [](const QByteArray &digits) {
        return std::all_of(digits.begin(), digits.end(), [](char c) { return c == '0'; });
    };
    return allZero(integerDigits) && allZero(fractionDigits);
}

namespace {

// Shortest round-trip digits of |value| and the power of ten of the first one.
void shortestDigits(double value, QByteArray &digits, int &exponent)
{
    char buffer[64]; // the longest shortest form is 24 characters
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific);
    char *end = result.ptr;
    *end = '\0'; // to_chars does not terminate; atoi below needs it
    const char *e = buffer;
    while (e != end && *e != 'e')
        ++e;
    digits.clear();
    for (const char *p = buffer; p != e; ++p) {
        if (*p != '.')
            digits.append(*p);
    }
    exponent = e == end ? 0 : std::atoi(e + 1);
}

// Adds one unit in the last place of a digit string; returns false when it overflows ("99" → "00").
bool incrementDigits(QByteArray &digits)
{
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        if (digits[i] != '9') {
            ++digits[i];
            return true;
        }
        digits[i] = '0';
    }
    return false;
}

} // namespace

RoundedDecimal roundDecimal(double value, int decimals)
{
    QByteArray digits;
    int exponent = 0;
    shortestDigits(value, digits, exponent);

    // The value is 0.d1d2d3… × 10^(exponent + 1); pad so every kept position exists.
    int integerCount = exponent + 1;
    if (integerCount <= 0) {
        digits.prepend(QByteArray(1 - integerCount, '0'));
        integerCount = 1;
    }
    const qsizetype kept = integerCount + decimals;
    if (digits.size() < kept)
        digits.append(QByteArray(kept - digits.size(), '0'));

    const bool roundUp = digits.size() > kept && digits[kept] >= '5';
    digits.truncate(kept);
    if (roundUp && !incrementDigits(digits)) {
        digits.prepend('1');
        ++integerCount;
    }

    RoundedDecimal result;
    result.integerDigits = digits.left(integerCount);
    result.fractionDigits = digits.mid(integerCount);
    while (result.integerDigits.size() > 1 && result.integerDigits.front() == '0')
        result.integerDigits.remove(0, 1);
    result.negative = std::signbit(value) && !result.isZero();
    return result;
}

} // namespace data
