#pragma once

#include <array>

// The price computation of one cart line, as the stock detail dialog shows it before the
// server stores the line. No widgets here, so it can be checked as a table of numbers.
namespace orders {

using Oranlar = std::array<double, 4>; // the four chained discount rates, in percent

struct TSatirSonuc {
    double IndirimTutari = 0; // gross minus discounted amount, not rounded
    double NetTutar = 0;      // discounted amount of the whole line, rounded
    double NetBirimFiyat = 0; // NetTutar per piece, rounded; 0 for a quantity of 0
};

// Each positive rate applies to what the rates before it left; a rate of 0 or below is skipped.
// The VAT rate is taken but plays no part in these three amounts.
TSatirSonuc SatirHesapla(double brut, const Oranlar &oranlar, double kdv, double miktar);

// The discount row shows only when the rates add up to more than 1 (so a lone 1 % stays hidden).
bool IndirimVarmi(const Oranlar &oranlar);

// F4: takes a 20 % VAT share out of a price.
double KdvDus(double fiyat);

// Everything the dialog's computed rows show for one set of inputs.
struct SatirTutarlari {
    TSatirSonuc satir;
    double kdvDahilBirimFiyat = 0; // net unit price with VAT, rounded
    double genelTutar = 0;         // that price times the quantity, rounded
};

SatirTutarlari Hesapla(double birimFiyat, double miktar, const Oranlar &oranlar, double kdvoran);

} // namespace orders
