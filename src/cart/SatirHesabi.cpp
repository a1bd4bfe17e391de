/*
 * Prices one cart line. The chained discount rates turn the gross amount into a rounded net line
 * amount and unit price. Hesapla then adds VAT to that unit price and multiplies it back by the
 * quantity. The functions keep no state and only pass numbers between them.
 */
#include "cart/SatirHesabi.h"

#include "data/Money.h"

namespace orders {

TSatirSonuc SatirHesapla(double brut, const Oranlar &oranlar, double /*kdv*/, double miktar)
{
    double net = brut;
    for (double oran : oranlar) {
        if (oran > 0)
            net -= net * oran / 100;
    }
    TSatirSonuc sonuc;
    sonuc.IndirimTutari = brut - net;
    sonuc.NetTutar = data::Yuvarla(net);
    // A quantity of 0 would divide by zero, so the unit price is set to 0 instead.
    sonuc.NetBirimFiyat = miktar == 0 ? 0 : data::Yuvarla(sonuc.NetTutar / miktar);
    return sonuc;
}

bool IndirimVarmi(const Oranlar &oranlar)
{
    // Negative rates still count toward this sum, although SatirHesapla skips them.
    return oranlar[0] + oranlar[1] + oranlar[2] + oranlar[3] > 1;
}

double KdvDus(double fiyat)
{
    // Divides rather than subtracts 20 %: 120 gives 100.
    return fiyat / 1.2;
}

SatirTutarlari Hesapla(double birimFiyat, double miktar, const Oranlar &oranlar, double kdvoran)
{
    SatirTutarlari t;
    t.satir = SatirHesapla(birimFiyat * miktar, oranlar, kdvoran, miktar);
    // Example: a net unit price of 10 with kdvoran 20 gives 12.00, and a quantity of 3 then gives
    // a total of 36.00.
    t.kdvDahilBirimFiyat = data::Yuvarla(t.satir.NetBirimFiyat * (1 + kdvoran / 100));
    // The total is the rounded VAT-inclusive unit price times the quantity, not net plus VAT.
    t.genelTutar = data::Yuvarla(t.kdvDahilBirimFiyat * miktar);
    return t;
}

} // namespace orders
