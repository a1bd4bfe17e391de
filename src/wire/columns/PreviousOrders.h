/*
 * Names the 18 columns of the previous-orders result and lists them in declaration order. TARIH is
 * dateTime here, not date as in order_lines and received_orders. The two note columns are the only
 * memo kind among these sets.
 */
#pragma once

#include "wire/columns/ColumnKinds.h"

namespace wire::columns::previous_orders { // OncekiSiparisler
inline constexpr QLatin1StringView CARINO{"CARINO"};
inline constexpr QLatin1StringView IDNO{"IDNO"};
inline constexpr QLatin1StringView TARIH{"TARIH"};
inline constexpr QLatin1StringView KUR{"KUR"};
inline constexpr QLatin1StringView KURTL{"KURTL"};
inline constexpr QLatin1StringView VERENIDNO{"VERENIDNO"};
inline constexpr QLatin1StringView KARGO{"KARGO"};
inline constexpr QLatin1StringView TESLIM{"TESLIM"};
inline constexpr QLatin1StringView VEREN{"VEREN"};
inline constexpr QLatin1StringView CARIKOD{"CARIKOD"};
inline constexpr QLatin1StringView CARIADI{"CARIADI"};
inline constexpr QLatin1StringView VERGI{"VERGI"};
inline constexpr QLatin1StringView NETTUTAR{"NETTUTAR"};
inline constexpr QLatin1StringView TUTAR{"TUTAR"};
inline constexpr QLatin1StringView DURUM{"DURUM"}; // the order state as text
inline constexpr QLatin1StringView KARGOADI{"KARGOADI"};
// VERENINNOTU and ALANNOTU are memo and carry no length argument, unlike every text column in this
// list.
inline constexpr QLatin1StringView VERENINNOTU{"VERENINNOTU"};
inline constexpr QLatin1StringView ALANNOTU{"ALANNOTU"};

inline QList<Column> list()
{
    // CARIKOD gets 30 here, while the customer list and received_orders pass 25.
    return {integer(CARINO), integer(IDNO), dateTime(TARIH), number(KUR), text(KURTL, 5), integer(VERENIDNO),
            text(KARGO, 50), text(TESLIM, 50), text(VEREN, 50), text(CARIKOD, 30), text(CARIADI, 100),
            number(VERGI), number(NETTUTAR), number(TUTAR), text(DURUM, 30), text(KARGOADI, 50),
            memo(VERENINNOTU), memo(ALANNOTU)};
}
} // namespace wire::columns::previous_orders
