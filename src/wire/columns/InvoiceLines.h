/*
 * Declares the column names of the invoice-line result and, in list(), the kind each is read as.
 * The constants follow the order of list(), so the two can be compared line by line when a column
 * is added or moved. Names with the STOKHAR_ prefix sit next to unprefixed ones such as EVRAKNO,
 * IRSALIYEEVRAKNO and the order fields, and the prefix is part of each literal, so it stays as
 * written.
 */
#pragma once

#include "wire/columns/ColumnKinds.h"

namespace wire::columns::invoice_lines { // FaturaGetir
inline constexpr QLatin1StringView OEMNO{"OEMNO"};
inline constexpr QLatin1StringView STOKADI{"STOKADI"};
inline constexpr QLatin1StringView FINISHKOD{"FINISHKOD"};
inline constexpr QLatin1StringView MARKA{"MARKA"};
inline constexpr QLatin1StringView MODEL{"MODEL"};
inline constexpr QLatin1StringView ANAGRUP{"ANAGRUP"};
inline constexpr QLatin1StringView OZELKOD{"OZELKOD"};
inline constexpr QLatin1StringView BIRIM{"BIRIM"};
inline constexpr QLatin1StringView BARKOD{"BARKOD"};
// Three columns are of the date kind: this one, STOKHAR_IRSTARIHI and SIPARISTARIHI. None is
// dateTime, and the line's time of day comes separately in STOKHAR_SAAT.
inline constexpr QLatin1StringView STOKHAR_HAREKETTARIHI{"STOKHAR_HAREKETTARIHI"};
inline constexpr QLatin1StringView STOKHAR_HAREKETTIPI2{"STOKHAR_HAREKETTIPI2"};
inline constexpr QLatin1StringView EVRAKNO{"EVRAKNO"};
// Quantity, unit price, tax and amount are all of the number kind, and the STOKHAR_DOVIZ columns
// further down repeat price, tax and amount as a second set, also number.
inline constexpr QLatin1StringView STOKHAR_MIKTAR{"STOKHAR_MIKTAR"};
inline constexpr QLatin1StringView STOKHAR_TLBIRIMFIYATI{"STOKHAR_TLBIRIMFIYATI"};
inline constexpr QLatin1StringView STOKHAR_TLVERGI{"STOKHAR_TLVERGI"};
inline constexpr QLatin1StringView STOKHAR_TLTUTAR{"STOKHAR_TLTUTAR"};
// There are eight columns, STOKHAR_INDIRIM1 to STOKHAR_INDIRIM8, all number, while order_lines and
// sepet have only four INDIRIMORANI columns, so the two shapes do not map one to one.
inline constexpr QLatin1StringView STOKHAR_INDIRIM1{"STOKHAR_INDIRIM1"};
inline constexpr QLatin1StringView STOKHAR_INDIRIM2{"STOKHAR_INDIRIM2"};
inline constexpr QLatin1StringView STOKHAR_INDIRIM3{"STOKHAR_INDIRIM3"};
inline constexpr QLatin1StringView STOKHAR_INDIRIM4{"STOKHAR_INDIRIM4"};
inline constexpr QLatin1StringView STOKHAR_INDIRIM5{"STOKHAR_INDIRIM5"};
inline constexpr QLatin1StringView STOKHAR_INDIRIM6{"STOKHAR_INDIRIM6"};
inline constexpr QLatin1StringView STOKHAR_INDIRIM7{"STOKHAR_INDIRIM7"};
inline constexpr QLatin1StringView STOKHAR_INDIRIM8{"STOKHAR_INDIRIM8"};
inline constexpr QLatin1StringView STOKHAR_DOVIZBIRIMFIYATI{"STOKHAR_DOVIZBIRIMFIYATI"};
inline constexpr QLatin1StringView STOKHAR_DOVIZVERGI{"STOKHAR_DOVIZVERGI"};
inline constexpr QLatin1StringView STOKHAR_DOVIZTUTAR{"STOKHAR_DOVIZTUTAR"};
inline constexpr QLatin1StringView IRSALIYEEVRAKNO{"IRSALIYEEVRAKNO"};
inline constexpr QLatin1StringView STOKHAR_IRSTARIHI{"STOKHAR_IRSTARIHI"};
// KDV is the integer kind here, as in the other sets, while STOKHAR_TLVERGI and STOKHAR_DOVIZVERGI
// are number.
inline constexpr QLatin1StringView KDV{"KDV"};
inline constexpr QLatin1StringView STOKHAR_PARTI{"STOKHAR_PARTI"};
inline constexpr QLatin1StringView STOKHAR_BEDEN{"STOKHAR_BEDEN"};
inline constexpr QLatin1StringView STOKHAR_RENK{"STOKHAR_RENK"};
// SATIRACIKLMASI gets 250 as its text argument, the largest in this set.
inline constexpr QLatin1StringView SATIRACIKLMASI{"SATIRACIKLMASI"};
inline constexpr QLatin1StringView STOKHAR_TOPLAMINDIRIM{"STOKHAR_TOPLAMINDIRIM"};
inline constexpr QLatin1StringView STOKHAR_MASRAF1{"STOKHAR_MASRAF1"};
inline constexpr QLatin1StringView STOKHAR_MASRAF2{"STOKHAR_MASRAF2"};
inline constexpr QLatin1StringView STOKHAR_TOPLAMMASRAF{"STOKHAR_TOPLAMMASRAF"};
inline constexpr QLatin1StringView STOKHAR_DOVIZTOPLAMINDIRIM{"STOKHAR_DOVIZTOPLAMINDIRIM"};
inline constexpr QLatin1StringView STOKHAR_DOVIZTOPLAMMASRAF{"STOKHAR_DOVIZTOPLAMMASRAF"};
// The time of the line is a text column with 8 as its argument, not a time kind as in order_lines
// and sepet, so code reading it must treat it as text rather than as a time value.
inline constexpr QLatin1StringView STOKHAR_SAAT{"STOKHAR_SAAT"};
inline constexpr QLatin1StringView STOKHAR_NETTLBIRIMFIYATI{"STOKHAR_NETTLBIRIMFIYATI"};
inline constexpr QLatin1StringView STOKHAR_NETDOVIZBIRIMFIYATI{"STOKHAR_NETDOVIZBIRIMFIYATI"};
inline constexpr QLatin1StringView STOKHAR_NETTLTUTAR{"STOKHAR_NETTLTUTAR"};
inline constexpr QLatin1StringView STOKHAR_NETDOVIZTUTAR{"STOKHAR_NETDOVIZTUTAR"};
inline constexpr QLatin1StringView STOKHAR_KURTL{"STOKHAR_KURTL"};
// STOKHAR_VADE is declared number although its comment gives a count of days, and
// StokHareketleri's VADE is a date, so the two are not interchangeable.
inline constexpr QLatin1StringView STOKHAR_VADE{"STOKHAR_VADE"}; // the payment term in days
inline constexpr QLatin1StringView SIPARISTIPI{"SIPARISTIPI"};
inline constexpr QLatin1StringView SIPARISEVRAKNO{"SIPARISEVRAKNO"};
inline constexpr QLatin1StringView SIPARISTARIHI{"SIPARISTARIHI"};
// IRSALIYETIPINO is integer and IRSALIYETIP2 beside it is text, like STOKHAR_HAREKETTIPI2 above.
inline constexpr QLatin1StringView IRSALIYETIPINO{"IRSALIYETIPINO"};
inline constexpr QLatin1StringView IRSALIYETIP2{"IRSALIYETIP2"};
inline constexpr QLatin1StringView STOKCARIKOD{"STOKCARIKOD"};
inline constexpr QLatin1StringView SUBE_NO{"SUBE_NO"};
inline constexpr QLatin1StringView STOKHAR_CARINO{"STOKHAR_CARINO"};
inline constexpr QLatin1StringView KUR_KURSIMGE{"KUR_KURSIMGE"};
inline constexpr QLatin1StringView SATICIADI{"SATICIADI"};
inline constexpr QLatin1StringView URETICIKODU{"URETICIKODU"};
inline constexpr QLatin1StringView DPKOD{"DPKOD"};
inline constexpr QLatin1StringView ENADI{"ENADI"};
inline constexpr QLatin1StringView PKOD{"PKOD"};
inline constexpr QLatin1StringView BELGENO{"BELGENO"};
inline constexpr QLatin1StringView IDNO{"IDNO"}; // the invoice

// Builds the 63-column list on each call. Every constant above appears exactly once, in
// declaration order.
inline QList<Column> list()
{
    // KUR_KURSIMGE is text with 5, the same argument the KURTL text columns of order_lines and
    // previous_orders carry, while this set's STOKHAR_KURTL is number.
    return {text(OEMNO, 30), text(STOKADI, 100), text(FINISHKOD, 30), text(MARKA, 50), text(MODEL, 60),
            text(ANAGRUP, 30), text(OZELKOD, 20), text(BIRIM, 10), text(BARKOD, 30), date(STOKHAR_HAREKETTARIHI),
            text(STOKHAR_HAREKETTIPI2, 50), text(EVRAKNO, 30), number(STOKHAR_MIKTAR),
            number(STOKHAR_TLBIRIMFIYATI), number(STOKHAR_TLVERGI), number(STOKHAR_TLTUTAR),
            number(STOKHAR_INDIRIM1), number(STOKHAR_INDIRIM2), number(STOKHAR_INDIRIM3), number(STOKHAR_INDIRIM4),
            number(STOKHAR_INDIRIM5), number(STOKHAR_INDIRIM6), number(STOKHAR_INDIRIM7), number(STOKHAR_INDIRIM8),
            number(STOKHAR_DOVIZBIRIMFIYATI), number(STOKHAR_DOVIZVERGI), number(STOKHAR_DOVIZTUTAR),
            text(IRSALIYEEVRAKNO, 30), date(STOKHAR_IRSTARIHI), integer(KDV), text(STOKHAR_PARTI, 20),
            text(STOKHAR_BEDEN, 20), text(STOKHAR_RENK, 20), text(SATIRACIKLMASI, 250),
            number(STOKHAR_TOPLAMINDIRIM), number(STOKHAR_MASRAF1), number(STOKHAR_MASRAF2),
            number(STOKHAR_TOPLAMMASRAF), number(STOKHAR_DOVIZTOPLAMINDIRIM), number(STOKHAR_DOVIZTOPLAMMASRAF),
            text(STOKHAR_SAAT, 8), number(STOKHAR_NETTLBIRIMFIYATI), number(STOKHAR_NETDOVIZBIRIMFIYATI),
            number(STOKHAR_NETTLTUTAR), number(STOKHAR_NETDOVIZTUTAR), number(STOKHAR_KURTL), number(STOKHAR_VADE),
            integer(SIPARISTIPI), text(SIPARISEVRAKNO, 30), date(SIPARISTARIHI), integer(IRSALIYETIPINO),
            text(IRSALIYETIP2, 50), text(STOKCARIKOD, 30), integer(SUBE_NO), integer(STOKHAR_CARINO),
            text(KUR_KURSIMGE, 5), text(SATICIADI, 50), text(URETICIKODU, 30), text(DPKOD, 20), text(ENADI, 100),
            text(PKOD, 20), text(BELGENO, 30), integer(IDNO)};
}
} // namespace wire::columns::invoice_lines
