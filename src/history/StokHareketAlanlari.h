/*
 * Constant tables for the stock movements window. They hold the field names it shows, in order,
 * with whether each starts visible, the quantity field, and four field names grouped as
 * ortalamalar. Being inline constexpr, each table has one definition shared by every file that
 * includes the header.
 */
#pragma once

#include <QLatin1StringView>

// The fields of a stock's movements (StokHareketVer) that its window shows, in the window's order.
namespace history::stok_hareket {

struct Alan {
    QLatin1StringView ad;
    bool gorunur; // shown at first; the others on demand
};

// Of the 28 fields, 13 start shown and the other 15 are on demand.
inline constexpr Alan alanlar[] = {
    {QLatin1StringView("BARKOD"), false},       {QLatin1StringView("TARIH"), true},
    {QLatin1StringView("TURU"), true},          {QLatin1StringView("EVRAKSERI"), true},
    {QLatin1StringView("EVRAKSIRA"), true},     {QLatin1StringView("MIKTAR"), true},
    {QLatin1StringView("TLBIRIMFIYAT"), true},  {QLatin1StringView("TLVERGI"), true},
    {QLatin1StringView("TLTUTAR"), true},       {QLatin1StringView("INDIRIM1"), false},
    {QLatin1StringView("INDIRIM2"), false},     {QLatin1StringView("INDIRIM3"), false},
    {QLatin1StringView("INDIRIM4"), false},     {QLatin1StringView("INDIRIM5"), false},
    {QLatin1StringView("INDIRIM6"), false},     {QLatin1StringView("INDIRIM7"), false},
    {QLatin1StringView("INDIRIM8"), false},     {QLatin1StringView("TOPLAMINDIRIM"), true},
    {QLatin1StringView("MASRAF1"), false},      {QLatin1StringView("MASRAF2"), false},
    {QLatin1StringView("TOPLAMMASRAF"), false}, {QLatin1StringView("NETBIRIMFIYAT"), true},
    {QLatin1StringView("NETTLTUTAR"), true},    {QLatin1StringView("VADE"), false},
    {QLatin1StringView("STOKCARIKOD"), false},  {QLatin1StringView("KDVDAHILBIRIMFIYAT"), true},
    {QLatin1StringView("KDVDAHILTUTAR"), true}, {QLatin1StringView("SATICI"), false},
};

inline constexpr QLatin1StringView MIKTAR{"MIKTAR"};
// All four also appear in alanlar, and all four start shown there.
inline constexpr QLatin1StringView ortalamalar[] = {QLatin1StringView("NETBIRIMFIYAT"), QLatin1StringView("NETTLTUTAR"),
                                                    QLatin1StringView("KDVDAHILBIRIMFIYAT"),
                                                    QLatin1StringView("KDVDAHILTUTAR")};

} // namespace history::stok_hareket
