/*
 * Names the 39 columns of the catalogue search and lists them in declaration order. KodCozumu.h
 * builds its own list as SATIR followed by this one, so adding, removing or moving a column here
 * changes that result too. SATIR stays at index 0, and every column here sits one place later
 * there.
 */
#pragma once

#include "wire/columns/ColumnKinds.h"

#include <QList>

// The catalogue search (StokAraGetirVendrik): one row per item with the customer's price and rates.
namespace wire::columns::stokListesi {

// The item key comes first as integer STOK_STOKNO, the same name and kind that order_lines and
// sepet use.
inline constexpr QLatin1StringView STOK_STOKNO{"STOK_STOKNO"};
inline constexpr QLatin1StringView STOKKODU{"STOKKODU"};
inline constexpr QLatin1StringView BARKOD{"BARKOD"};
inline constexpr QLatin1StringView ADI{"ADI"};
inline constexpr QLatin1StringView MARKA{"MARKA"};
inline constexpr QLatin1StringView FINISHKOD{"FINISHKOD"};
inline constexpr QLatin1StringView MODEL{"MODEL"};
// KDV is integer, while FIYAT and the price columns after it are number.
inline constexpr QLatin1StringView KDV{"KDV"};
inline constexpr QLatin1StringView K{"K"};
inline constexpr QLatin1StringView FIYAT{"FIYAT"};
// There are four IND columns here, named differently from the INDIRIMORANI columns of order_lines
// and sepet, though all three sets also send INDIRIMYAZI as text with 30.
inline constexpr QLatin1StringView IND1{"IND1"};
inline constexpr QLatin1StringView IND2{"IND2"};
inline constexpr QLatin1StringView IND3{"IND3"};
inline constexpr QLatin1StringView IND4{"IND4"};
inline constexpr QLatin1StringView INDIRIMYAZI{"INDIRIMYAZI"};
inline constexpr QLatin1StringView LISTEFIYAT1{"LISTEFIYAT1"};
inline constexpr QLatin1StringView KAMPFIYAT{"KAMPFIYAT"};
inline constexpr QLatin1StringView NETFIYAT{"NETFIYAT"};
inline constexpr QLatin1StringView KDVDAHIL{"KDVDAHIL"};
// DURUM, DEPOIKIDURUM and RESIM are integer, and KALAN and the two SIPARIS quantities that follow
// are number, as in order_lines.
inline constexpr QLatin1StringView DURUM{"DURUM"};
inline constexpr QLatin1StringView DEPOIKIDURUM{"DEPOIKIDURUM"};
inline constexpr QLatin1StringView RESIM{"RESIM"};
inline constexpr QLatin1StringView Y{"Y"};
inline constexpr QLatin1StringView KALAN{"KALAN"};
inline constexpr QLatin1StringView ALINANSIPARIS{"ALINANSIPARIS"};
inline constexpr QLatin1StringView VERILENSIPARIS{"VERILENSIPARIS"};
inline constexpr QLatin1StringView OEM1{"OEM1"};
inline constexpr QLatin1StringView OEM2{"OEM2"};
inline constexpr QLatin1StringView OEM3{"OEM3"};
inline constexpr QLatin1StringView OEM4{"OEM4"};
inline constexpr QLatin1StringView OEMNO{"OEMNO"};
inline constexpr QLatin1StringView URETICIKODU{"URETICIKODU"};
// BARKOD_BARKODNO is a text column of its own beside BARKOD, and both get 30.
inline constexpr QLatin1StringView BARKOD_BARKODNO{"BARKOD_BARKODNO"};
inline constexpr QLatin1StringView DIGERADI{"DIGERADI"};
inline constexpr QLatin1StringView DPKOD{"DPKOD"};
inline constexpr QLatin1StringView PKOD{"PKOD"};
inline constexpr QLatin1StringView BIRIM{"BIRIM"};
inline constexpr QLatin1StringView ANAGRUP{"ANAGRUP"};
inline constexpr QLatin1StringView OZELKOD{"OZELKOD"};

inline QList<Column> list()
{
    return {integer(STOK_STOKNO), text(STOKKODU, 30), text(BARKOD, 30), text(ADI, 100), text(MARKA, 50),
            text(FINISHKOD, 30), text(MODEL, 60), integer(KDV), integer(K), number(FIYAT), number(IND1),
            number(IND2), number(IND3), number(IND4), text(INDIRIMYAZI, 30), number(LISTEFIYAT1),
            number(KAMPFIYAT), number(NETFIYAT), number(KDVDAHIL), integer(DURUM), integer(DEPOIKIDURUM),
            integer(RESIM), integer(Y), number(KALAN), number(ALINANSIPARIS), number(VERILENSIPARIS),
            text(OEM1, 30), text(OEM2, 30), text(OEM3, 30), text(OEM4, 30), text(OEMNO, 30),
            text(URETICIKODU, 30), text(BARKOD_BARKODNO, 30), text(DIGERADI, 100), text(DPKOD, 20),
            text(PKOD, 20), text(BIRIM, 10), text(ANAGRUP, 30), text(OZELKOD, 20)};
}

} // namespace wire::columns::stokListesi
