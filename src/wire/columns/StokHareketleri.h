/*
 * Names the 28 columns of the item-movements result and lists them in declaration order. The
 * amounts repeat the invoice-line pattern without its STOKHAR_ prefix: eight INDIRIM columns and
 * two MASRAF columns with their totals, all number, but with no DOVIZ set.
 */
#pragma once

#include "wire/columns/ColumnKinds.h"

#include <QList>

// An item's movements (StokHareketVer): one row per document line.
namespace wire::columns::stokHareketleri {

inline constexpr QLatin1StringView BARKOD{"BARKOD"};
inline constexpr QLatin1StringView TARIH{"TARIH"};
inline constexpr QLatin1StringView TURU{"TURU"};
// EVRAKSERI is text with 10 and EVRAKSIRA is integer, where invoice_lines has a single EVRAKNO
// text column.
inline constexpr QLatin1StringView EVRAKSERI{"EVRAKSERI"};
inline constexpr QLatin1StringView EVRAKSIRA{"EVRAKSIRA"};
inline constexpr QLatin1StringView MIKTAR{"MIKTAR"};
inline constexpr QLatin1StringView TLBIRIMFIYAT{"TLBIRIMFIYAT"};
inline constexpr QLatin1StringView TLVERGI{"TLVERGI"};
inline constexpr QLatin1StringView TLTUTAR{"TLTUTAR"};
inline constexpr QLatin1StringView INDIRIM1{"INDIRIM1"};
inline constexpr QLatin1StringView INDIRIM2{"INDIRIM2"};
inline constexpr QLatin1StringView INDIRIM3{"INDIRIM3"};
inline constexpr QLatin1StringView INDIRIM4{"INDIRIM4"};
inline constexpr QLatin1StringView INDIRIM5{"INDIRIM5"};
inline constexpr QLatin1StringView INDIRIM6{"INDIRIM6"};
inline constexpr QLatin1StringView INDIRIM7{"INDIRIM7"};
inline constexpr QLatin1StringView INDIRIM8{"INDIRIM8"};
inline constexpr QLatin1StringView TOPLAMINDIRIM{"TOPLAMINDIRIM"};
inline constexpr QLatin1StringView MASRAF1{"MASRAF1"};
inline constexpr QLatin1StringView MASRAF2{"MASRAF2"};
inline constexpr QLatin1StringView TOPLAMMASRAF{"TOPLAMMASRAF"};
inline constexpr QLatin1StringView NETBIRIMFIYAT{"NETBIRIMFIYAT"};
inline constexpr QLatin1StringView NETTLTUTAR{"NETTLTUTAR"};
// VADE is a date here, while invoice_lines' STOKHAR_VADE is a number of days, so the two cannot be
// mapped onto each other without a conversion.
inline constexpr QLatin1StringView VADE{"VADE"};
inline constexpr QLatin1StringView STOKCARIKOD{"STOKCARIKOD"};
// The two KDVDAHIL columns are number and have no counterpart in invoice_lines.
inline constexpr QLatin1StringView KDVDAHILBIRIMFIYAT{"KDVDAHILBIRIMFIYAT"};
inline constexpr QLatin1StringView KDVDAHILTUTAR{"KDVDAHILTUTAR"};
// SATICI is text with 50 and is the last column.
inline constexpr QLatin1StringView SATICI{"SATICI"};

inline QList<Column> list()
{
    return {text(BARKOD, 30), date(TARIH), text(TURU, 40), text(EVRAKSERI, 10), integer(EVRAKSIRA),
            number(MIKTAR), number(TLBIRIMFIYAT), number(TLVERGI), number(TLTUTAR), number(INDIRIM1),
            number(INDIRIM2), number(INDIRIM3), number(INDIRIM4), number(INDIRIM5), number(INDIRIM6),
            number(INDIRIM7), number(INDIRIM8), number(TOPLAMINDIRIM), number(MASRAF1), number(MASRAF2),
            number(TOPLAMMASRAF), number(NETBIRIMFIYAT), number(NETTLTUTAR), date(VADE),
            text(STOKCARIKOD, 30), number(KDVDAHILBIRIMFIYAT), number(KDVDAHILTUTAR), text(SATICI, 50)};
}

} // namespace wire::columns::stokHareketleri
