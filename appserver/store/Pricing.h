#pragma once

#include <QString>
#include <array>

namespace appserver {

// Four chained discount rates in percent; each applies to what the rates before it left.
using Rates = std::array<double, 4>;

// Money to two decimals, halves away from zero, judged on the value's 15 significant digits
// (so 1.005 rounds up, as the client's own rounding does).
double roundMoney(double value);

// The amount after the rates; a rate of 0 or below is skipped.
double applyRates(double amount, const Rates &rates);

// "10+5" for the rates above 0, in order; empty when there are none.
QString ratesText(const Rates &rates);

bool ratesValid(const Rates &rates);

// Amounts of one cart or order line.
struct LineAmounts {
    double tutar = 0;         // quantity × unit price
    double indirimTutar = 0;  // what the rates take off
    double netTutar = 0;      // tutar − indirimTutar, before VAT
    double netBirimFiyat = 0; // netTutar per unit
    double vergiTutari = 0;   // VAT on netTutar
};
LineAmounts computeLine(double quantity, double unitPrice, const Rates &rates, int vatRate);

// One item's price for one customer.
struct ItemPrice {
    double fiyat = 0;    // the unit price the customer starts from
    Rates rates{};       // the customer's rates for this item
    double net = 0;      // fiyat after the rates
    double kdvDahil = 0; // net with VAT
};
// A campaign item sells at its campaign price, which is already net: no further rates.
ItemPrice priceItem(double listPrice, double campaignPrice, bool campaign, const Rates &customerRates, int vatRate);

} // namespace appserver
