/*
 * Names the columns shared by the three order-line results and returns them from list() in
 * declaration order, 59 in all. A change here applies to all three results at once. The cart in
 * Sepet.h declares a similar but separate set.
 */
#pragma once

#include "wire/columns/ColumnKinds.h"

// The lines of orders: one order's (SiparisAyrintisi2), the open balances (BakiyelerVer2) and all
// of a customer's (TumSiparislerVer) share these columns.
namespace wire::columns::order_lines {
// VERILISTARIHI is dateTime while TARIH is date, and the time of day has its own SAAT column.
inline constexpr QLatin1StringView VERILISTARIHI{"VERILISTARIHI"};
inline constexpr QLatin1StringView SIRANO{"SIRANO"}; // the cart line the order line came from
inline constexpr QLatin1StringView SIPARISNO{"SIPARISNO"};
inline constexpr QLatin1StringView CARINO{"CARINO"};
inline constexpr QLatin1StringView TARIH{"TARIH"};
inline constexpr QLatin1StringView AKTAR{"AKTAR"};
inline constexpr QLatin1StringView STOKNO{"STOKNO"};
inline constexpr QLatin1StringView BARKOD{"BARKOD"};
inline constexpr QLatin1StringView FINISHKOD{"FINISHKOD"};
inline constexpr QLatin1StringView OEMNO{"OEMNO"};
inline constexpr QLatin1StringView STOKADI{"STOKADI"};
// MIKTAR through NETTUTAR are number, except INDIRIMYAZI (text with 30) and KDV (integer).
// ILKFIYAT appears here but not in the cart's list.
inline constexpr QLatin1StringView MIKTAR{"MIKTAR"};
inline constexpr QLatin1StringView BIRIMFIYAT{"BIRIMFIYAT"};
inline constexpr QLatin1StringView ILKFIYAT{"ILKFIYAT"};
inline constexpr QLatin1StringView TUTAR{"TUTAR"};
inline constexpr QLatin1StringView INDIRIMYAZI{"INDIRIMYAZI"};
// There are four INDIRIMORANI columns here, against eight STOKHAR_INDIRIM columns in
// invoice_lines.
inline constexpr QLatin1StringView INDIRIMORANI1{"INDIRIMORANI1"};
inline constexpr QLatin1StringView INDIRIMORANI2{"INDIRIMORANI2"};
inline constexpr QLatin1StringView INDIRIMORANI3{"INDIRIMORANI3"};
inline constexpr QLatin1StringView INDIRIMORANI4{"INDIRIMORANI4"};
inline constexpr QLatin1StringView INDIRIMTUTAR{"INDIRIMTUTAR"};
inline constexpr QLatin1StringView NETBIRIMFIYAT{"NETBIRIMFIYAT"};
inline constexpr QLatin1StringView KDV{"KDV"};
inline constexpr QLatin1StringView VERGITUTARI{"VERGITUTARI"};
inline constexpr QLatin1StringView NETTUTAR{"NETTUTAR"};
// KUR is number and KURTL is text with 5, the reverse of received_orders, where KUR is text and
// KURTL number.
inline constexpr QLatin1StringView KUR{"KUR"};
inline constexpr QLatin1StringView KURTL{"KURTL"};
inline constexpr QLatin1StringView VERENIDNO{"VERENIDNO"};
// SAAT is the only column in this list built without a helper: it is written out as a Column from
// QString(SAAT) and ColumnType::Time, so Column takes a name and a ColumnType directly.
inline constexpr QLatin1StringView SAAT{"SAAT"};
// TESLIMID and KARGOID are integer, and the names that go with them come separately as the TESLIM
// and KARGO text columns further down.
inline constexpr QLatin1StringView TESLIMID{"TESLIMID"};
inline constexpr QLatin1StringView KARGOID{"KARGOID"};
inline constexpr QLatin1StringView ACIKLAMA{"ACIKLAMA"};
inline constexpr QLatin1StringView IDNO{"IDNO"};
inline constexpr QLatin1StringView VERENSIRANO{"VERENSIRANO"};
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
inline constexpr QLatin1StringView DPKOD{"DPKOD"};
inline constexpr QLatin1StringView MARKA{"MARKA"};
inline constexpr QLatin1StringView MODEL{"MODEL"};
inline constexpr QLatin1StringView ANAGRUP{"ANAGRUP"};
inline constexpr QLatin1StringView OZELKOD{"OZELKOD"};
inline constexpr QLatin1StringView PKOD{"PKOD"};
inline constexpr QLatin1StringView TESLIM{"TESLIM"};
inline constexpr QLatin1StringView KARGO{"KARGO"};
// TESLIMEDILEN, KALAN, ELDEKI and the two SIPARIS quantities are number, while STOKHAR_NO and
// DURUM are integer.
inline constexpr QLatin1StringView TESLIMEDILEN{"TESLIMEDILEN"};
inline constexpr QLatin1StringView KALAN{"KALAN"}; // what is left to deliver
inline constexpr QLatin1StringView STOKHAR_NO{"STOKHAR_NO"}; // the order line's own number
inline constexpr QLatin1StringView ELDEKI{"ELDEKI"};
inline constexpr QLatin1StringView DURUM{"DURUM"}; // the item's stock status, 0 to 5
inline constexpr QLatin1StringView ALINANSIPARIS{"ALINANSIPARIS"};
inline constexpr QLatin1StringView VERILENSIPARIS{"VERILENSIPARIS"};

// Returns a new list on every call. Each entry's position follows the declaration order above.
inline QList<Column> list()
{
    return {dateTime(VERILISTARIHI), integer(SIRANO), integer(SIPARISNO), integer(CARINO), date(TARIH),
            integer(AKTAR), integer(STOKNO), text(BARKOD, 30), text(FINISHKOD, 30), text(OEMNO, 30),
            text(STOKADI, 100), number(MIKTAR), number(BIRIMFIYAT), number(ILKFIYAT), number(TUTAR),
            text(INDIRIMYAZI, 30), number(INDIRIMORANI1), number(INDIRIMORANI2), number(INDIRIMORANI3),
            number(INDIRIMORANI4), number(INDIRIMTUTAR), number(NETBIRIMFIYAT), integer(KDV), number(VERGITUTARI),
            number(NETTUTAR), number(KUR), text(KURTL, 5), integer(VERENIDNO), {QString(SAAT), ColumnType::Time},
            integer(TESLIMID), integer(KARGOID), text(ACIKLAMA, 250), integer(IDNO), integer(VERENSIRANO),
            text(VEREN, 50), text(CARIKOD, 30), text(CARIADI, 100), text(OEM1, 30), text(OEM2, 30),
            text(OEM3, 30), text(OEM4, 30), integer(STOK_STOKNO), text(URETICIKODU, 30), text(DIGERADI, 100),
            text(DPKOD, 20), text(MARKA, 50), text(MODEL, 60), text(ANAGRUP, 30), text(OZELKOD, 20),
            text(PKOD, 20), text(TESLIM, 50), text(KARGO, 50), number(TESLIMEDILEN), number(KALAN),
            integer(STOKHAR_NO), number(ELDEKI), integer(DURUM), number(ALINANSIPARIS), number(VERILENSIPARIS)};
}
} // namespace wire::columns::order_lines
