/*
 * Applies the discount with the rate clamped to 0..100, then adds 20 % VAT: a price of 100 at rate
 * 15 gives 85 and 102, and a negative rate gives the full price.
 */
#include "history/NetHesapla.h"

#include "data/Money.h"

#include <algorithm>

namespace history {

NetFiyat NetHesapla(double fiyat, double indirimOrani)
{
    const double b = std::clamp(indirimOrani, 0.0, 100.0);
    const double net = b > 0 ? fiyat - b * fiyat / 100 : fiyat;
    return {net, net * 1.2};
}

QString netMetni(double tutar, const QLocale &locale)
{
    // The "00" before the point pads the integer part to two digits, so 5 shows as "05.00".
    return data::formatNumber(tutar, QStringLiteral("#,###,##00.00"), locale);
}

} // namespace history
