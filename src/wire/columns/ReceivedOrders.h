/*
 * Names the 17 columns of the received-orders report and lists them in declaration order,
 * beginning with SATICIADI as text.
 */
#pragma once

#include "wire/columns/ColumnKinds.h"

// RaporAlinanSiparisler: the orders received in a date range, by representative.
namespace wire::columns::received_orders {
inline constexpr QLatin1StringView SATICIADI{"SATICIADI"};
// IDNO is number here, where the other order sets declare it integer.
inline constexpr QLatin1StringView IDNO{"IDNO"};
inline constexpr QLatin1StringView CARINO{"CARINO"};
inline constexpr QLatin1StringView TARIH{"TARIH"};
// KUR is text with 5 and KURTL is number, the reverse of order_lines and previous_orders. Code
// shared with those sets must not assume the same kinds for these two.
inline constexpr QLatin1StringView KUR{"KUR"};
inline constexpr QLatin1StringView KURTL{"KURTL"};
inline constexpr QLatin1StringView VERENIDNO{"VERENIDNO"};
inline constexpr QLatin1StringView KARGO{"KARGO"};
inline constexpr QLatin1StringView TESLIM{"TESLIM"};
inline constexpr QLatin1StringView VEREN{"VEREN"};
inline constexpr QLatin1StringView CARIKOD{"CARIKOD"};
inline constexpr QLatin1StringView CARIADI{"CARIADI"};
// DURUM is text with 100 here, against 30 in previous_orders.
inline constexpr QLatin1StringView DURUM{"DURUM"};
inline constexpr QLatin1StringView KARGOADI{"KARGOADI"};
inline constexpr QLatin1StringView VERGI{"VERGI"};
inline constexpr QLatin1StringView NETTUTAR{"NETTUTAR"};
inline constexpr QLatin1StringView TUTAR{"TUTAR"};
inline QList<Column> list()
{
    return {text(SATICIADI, 50), number(IDNO), integer(CARINO), date(TARIH), text(KUR, 5), number(KURTL),
            integer(VERENIDNO), text(KARGO, 50), text(TESLIM, 50), text(VEREN, 50), text(CARIKOD, 25),
            text(CARIADI, 100), text(DURUM, 100), text(KARGOADI, 50), number(VERGI), number(NETTUTAR),
            number(TUTAR)};
}
} // namespace wire::columns::received_orders
