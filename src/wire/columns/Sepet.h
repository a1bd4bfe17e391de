/*
 * Names the 52 cart columns and returns them from list() in declaration order. Most names and
 * kinds match order_lines, but this set starts with SEC and lacks ILKFIYAT, TESLIM, KARGO,
 * TESLIMEDILEN, STOKHAR_NO, ELDEKI and the two SIPARIS quantities. It also orders the shared
 * columns differently, so an index taken from one list does not point at the same column in the
 * other.
 */
#pragma once

#include "wire/columns/ColumnKinds.h"

#include <QList>

// The cart (SepetVer2): one row per cart line with its amounts and the item's details.
namespace wire::columns::sepet {

// SEC is the first column and is of the integer kind; order_lines has no such column.
inline constexpr QLatin1StringView SEC{"SEC"};
inline constexpr QLatin1StringView VERILISTARIHI{"VERILISTARIHI"};
inline constexpr QLatin1StringView SIRANO{"SIRANO"};
inline constexpr QLatin1StringView SIPARISNO{"SIPARISNO"};
inline constexpr QLatin1StringView CARINO{"CARINO"};
inline constexpr QLatin1StringView TARIH{"TARIH"};
inline constexpr QLatin1StringView AKTAR{"AKTAR"};
inline constexpr QLatin1StringView STOKNO{"STOKNO"};
inline constexpr QLatin1StringView BARKOD{"BARKOD"};
inline constexpr QLatin1StringView FINISHKOD{"FINISHKOD"};
inline constexpr QLatin1StringView OEMNO{"OEMNO"};
inline constexpr QLatin1StringView STOKADI{"STOKADI"};
// MIKTAR, BIRIMFIYAT, TUTAR and the four INDIRIMORANI columns are number, and INDIRIMYAZI is text
// with 30.
inline constexpr QLatin1StringView MIKTAR{"MIKTAR"};
inline constexpr QLatin1StringView BIRIMFIYAT{"BIRIMFIYAT"};
inline constexpr QLatin1StringView TUTAR{"TUTAR"};
inline constexpr QLatin1StringView INDIRIMYAZI{"INDIRIMYAZI"};
inline constexpr QLatin1StringView INDIRIMORANI1{"INDIRIMORANI1"};
inline constexpr QLatin1StringView INDIRIMORANI2{"INDIRIMORANI2"};
inline constexpr QLatin1StringView INDIRIMORANI3{"INDIRIMORANI3"};
inline constexpr QLatin1StringView INDIRIMORANI4{"INDIRIMORANI4"};
inline constexpr QLatin1StringView INDIRIMTUTAR{"INDIRIMTUTAR"};
inline constexpr QLatin1StringView NETBIRIMFIYAT{"NETBIRIMFIYAT"};
// KDV is integer while VERGITUTARI and NETTUTAR are number. KUR is number and KURTL is text with
// 5, as in order_lines.
inline constexpr QLatin1StringView KDV{"KDV"};
inline constexpr QLatin1StringView VERGITUTARI{"VERGITUTARI"};
inline constexpr QLatin1StringView NETTUTAR{"NETTUTAR"};
inline constexpr QLatin1StringView KUR{"KUR"};
inline constexpr QLatin1StringView KURTL{"KURTL"};
inline constexpr QLatin1StringView VERENIDNO{"VERENIDNO"};
inline constexpr QLatin1StringView TESLIMID{"TESLIMID"};
inline constexpr QLatin1StringView KARGOID{"KARGOID"};
inline constexpr QLatin1StringView IDNO{"IDNO"};
inline constexpr QLatin1StringView VERENSIRANO{"VERENSIRANO"};
// SAAT comes after IDNO and VERENSIRANO here and is built with the time() helper, whereas
// order_lines places it before TESLIMID and writes its Column out by hand.
inline constexpr QLatin1StringView SAAT{"SAAT"};
inline constexpr QLatin1StringView ACIKLAMA{"ACIKLAMA"};
inline constexpr QLatin1StringView VEREN{"VEREN"};
inline constexpr QLatin1StringView CARIKOD{"CARIKOD"};
inline constexpr QLatin1StringView CARIADI{"CARIADI"};
inline constexpr QLatin1StringView OEM1{"OEM1"};
inline constexpr QLatin1StringView OEM2{"OEM2"};
inline constexpr QLatin1StringView OEM3{"OEM3"};
inline constexpr QLatin1StringView OEM4{"OEM4"};
inline constexpr QLatin1StringView STOK_STOKNO{"STOK_STOKNO"};
inline constexpr QLatin1StringView URETICIKODU{"URETICIKODU"};
inline constexpr QLatin1StringView DIGERADI{"DIGERADI"};
// DPKOD and PKOD sit together before MARKA here, while order_lines puts PKOD after OZELKOD.
inline constexpr QLatin1StringView DPKOD{"DPKOD"};
inline constexpr QLatin1StringView PKOD{"PKOD"};
inline constexpr QLatin1StringView MARKA{"MARKA"};
inline constexpr QLatin1StringView MODEL{"MODEL"};
inline constexpr QLatin1StringView ANAGRUP{"ANAGRUP"};
inline constexpr QLatin1StringView OZELKOD{"OZELKOD"};
// DURUM is integer and KALAN is number; they are the last two columns of the list.
inline constexpr QLatin1StringView DURUM{"DURUM"};
inline constexpr QLatin1StringView KALAN{"KALAN"};

// Builds a new list on each call.
inline QList<Column> list()
{
    return {integer(SEC), dateTime(VERILISTARIHI), integer(SIRANO), integer(SIPARISNO), integer(CARINO),
            date(TARIH), integer(AKTAR), integer(STOKNO), text(BARKOD, 30), text(FINISHKOD, 30),
            text(OEMNO, 30), text(STOKADI, 100), number(MIKTAR), number(BIRIMFIYAT), number(TUTAR),
            text(INDIRIMYAZI, 30), number(INDIRIMORANI1), number(INDIRIMORANI2), number(INDIRIMORANI3),
            number(INDIRIMORANI4), number(INDIRIMTUTAR), number(NETBIRIMFIYAT), integer(KDV),
            number(VERGITUTARI), number(NETTUTAR), number(KUR), text(KURTL, 5), integer(VERENIDNO),
            integer(TESLIMID), integer(KARGOID), integer(IDNO), integer(VERENSIRANO), time(SAAT),
            text(ACIKLAMA, 250), text(VEREN, 50), text(CARIKOD, 30), text(CARIADI, 100), text(OEM1, 30),
            text(OEM2, 30), text(OEM3, 30), text(OEM4, 30), integer(STOK_STOKNO), text(URETICIKODU, 30),
            text(DIGERADI, 100), text(DPKOD, 20), text(PKOD, 20), text(MARKA, 50), text(MODEL, 60),
            text(ANAGRUP, 30), text(OZELKOD, 20), integer(DURUM), number(KALAN)};
}

} // namespace wire::columns::sepet
