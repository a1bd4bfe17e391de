#pragma once

#include <QByteArray>

namespace data {

// A double rounded in decimal: the digits a user reads, not the binary fraction behind them.
struct RoundedDecimal {
    bool negative = false;
    QByteArray integerDigits; // at least "0", no leading zeros
    QByteArray fractionDigits; // exactly the number of decimals asked for
    bool isZero() const;
};

// Rounds the shortest decimal form of `value` (the one that reads back as the same double) to
// `decimals` places, halves away from zero. `value` must be finite.
RoundedDecimal roundDecimal(double value, int decimals);

} // namespace data
