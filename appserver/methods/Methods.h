#pragma once

#include <memory>

namespace appserver {

class MethodTable;
class Store;

struct MethodOptions {
    int programVersion = 3;   // the version BuyukGetir announces; another one makes clients update
    int maxSearchRows = 1000; // the most items one catalogue search answers
};

// Adds the session, catalogue, cart and order methods over `store`: BuyukGetir,
// StokAraGetirVendrik, ResimVer5, SepetVer2, SepetEkle2, SepetGuncelle2, SepetSatirSil,
// SepetHepsiniSil, SepetSecimGuncelle, TeslimVer, KargoVer, KargolarVer, SiparisKaydet,
// CariVadeGunGecmismiBul and StokHareketVer.
void registerMethods(MethodTable &table, std::shared_ptr<Store> store, MethodOptions options = {});

} // namespace appserver
