#pragma once

#include "wire/columns/ColumnKinds.h"

namespace wire::columns::statement { // CariEkstreVer
inline constexpr QLatin1StringView CARINO{"CARINO"};
inline constexpr QLatin1StringView TARIH{"TARIH"};
inline constexpr QLatin1StringView TURADI{"TURADI"};
inline constexpr QLatin1StringView EVRAK{"EVRAK"};
inline constexpr QLatin1StringView BORC{"BORC"};
inline constexpr QLatin1StringView ALACAK{"ALACAK"};
inline constexpr QLatin1StringView KUR{"KUR"};
inline constexpr QLatin1StringView BAKIYE{"BAKIYE"}; // the running balance; the client writes its own
inline constexpr QLatin1StringView D{"D"};           // "B", "A" or a blank, likewise
inline constexpr QLatin1StringView IDNO{"IDNO"};     // the key of the line's invoice or collection
inline constexpr QLatin1StringView ACIKLAMA{"ACIKLAMA"};

inline QList<Column> list()
{
    return {integer(CARINO), date(TARIH), text(TURADI, 50), text(EVRAK, 30), number(BORC), number(ALACAK),
            text(KUR, 5), number(BAKIYE), text(D, 1), integer(IDNO), text(ACIKLAMA, 250)};
}
} // namespace wire::columns::statement
