#include "Pricing.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace appserver {

double roundMoney(double value)
{
    // Cutting to 15 digits moves the value by far less than 1e-12 of itself, so it can change
    // the rounding only next to a half cent: everywhere else round at once and spare the
    // conversion to text and back, which a cart of twenty lines would do a hundred times.
    const double cents = value * 100.0;
    if (std::isfinite(cents) && std::fabs(cents) < 1e15) {
        const double offHalf = std::fabs(std::fabs(cents - std::trunc(cents)) - 0.5);
        if (offHalf > 1e-12 * std::max(1.0, std::fabs(cents)))
            return std::round(cents) / 100.0 + 0.0;
    }
    char text[64];
    std::snprintf(text, sizeof text, "%.15g", value * 100.0);
    return std::round(std::strtod(text, nullptr)) / 100.0 + 0.0; // + 0.0 turns -0 into 0
}

double applyRates(double amount, const Rates &rates)
{
    for (const double rate : rates) {
        if (rate > 0)
            amount -= amount * rate / 100.0;
    }
    return amount;
}

QString ratesText(const Rates &rates)
{
    QStringList parts;
    for (const double rate : rates) {
        if (rate > 0)
            parts.append(QString::number(rate, 'g', 6).replace(u'.', u','));
    }
    return parts.join(u'+');
}

bool ratesValid(const Rates &rates)
{
    for (const double rate : rates) {
        if (!std::isfinite(rate) || rate < 0 || rate > 100)
            return false;
    }
    return true;
}

LineAmounts computeLine(double quantity, double unitPrice, const Rates &rates, int vatRate)
{
    LineAmounts line;
    const double gross = quantity * unitPrice;
    line.tutar = roundMoney(gross);
    line.netTutar = roundMoney(applyRates(gross, rates));
    line.indirimTutar = roundMoney(line.tutar - line.netTutar);
    line.netBirimFiyat = quantity != 0 ? roundMoney(line.netTutar / quantity) : 0;
    line.vergiTutari = roundMoney(line.netTutar * vatRate / 100.0);
    return line;
}

ItemPrice priceItem(double listPrice, double campaignPrice, bool campaign, const Rates &customerRates, int vatRate)
{
    ItemPrice price;
    if (campaign && campaignPrice > 0) {
        price.fiyat = campaignPrice;
    } else {
        price.fiyat = listPrice;
        price.rates = customerRates;
    }
    price.net = roundMoney(applyRates(price.fiyat, price.rates));
    price.kdvDahil = roundMoney(price.net * (1 + vatRate / 100.0));
    return price;
}

} // namespace appserver
