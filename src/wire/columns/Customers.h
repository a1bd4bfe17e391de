/*
 * Names the customer-list columns as constants and gives, through list(), the column set a reader
 * of that list expects: each name paired with a kind from ColumnKinds.h. list() builds a fresh
 * QList on every call, in the same order the constants are declared. A new column therefore needs
 * both a constant here and an entry in list() at the position it should take.
 */
#pragma once

#include "wire/columns/ColumnKinds.h"

// CariAra and CariSepetVer: a representative's customer list (the same columns for both).
namespace wire::columns::customers {
// CARINO is declared integer, and CARIKOD below gets 25 as its text argument, while order_lines
// and previous_orders pass 30 for their own CARIKOD.
inline constexpr QLatin1StringView CARINO{"CARINO"};
inline constexpr QLatin1StringView CARIKOD{"CARIKOD"};
inline constexpr QLatin1StringView CARIADI{"CARIADI"};
inline constexpr QLatin1StringView SATICISI{"SATICISI"};
inline constexpr QLatin1StringView TLBAKIYE{"TLBAKIYE"};
inline constexpr QLatin1StringView DURUM{"DURUM"};
inline constexpr QLatin1StringView OZELKOD{"OZELKOD"};
inline constexpr QLatin1StringView KOD1{"KOD1"};
inline constexpr QLatin1StringView KOD2{"KOD2"};
inline constexpr QLatin1StringView KOD3{"KOD3"};
inline constexpr QLatin1StringView KOD4{"KOD4"};
inline constexpr QLatin1StringView KOD5{"KOD5"};
inline constexpr QLatin1StringView TEL1{"TEL1"};
inline constexpr QLatin1StringView TEL2{"TEL2"};
inline constexpr QLatin1StringView ILCE{"ILCE"};
inline constexpr QLatin1StringView IL{"IL"};
inline constexpr QLatin1StringView GSM{"GSM"};
inline constexpr QLatin1StringView SEPET{"SEPET"};
inline constexpr QLatin1StringView YETKILI{"YETKILI"};
inline constexpr QLatin1StringView INDIRIM{"INDIRIM"};
inline constexpr QLatin1StringView VADE{"VADE"};
inline constexpr QLatin1StringView VADEKONTROLGUN{"VADEKONTROLGUN"};
inline constexpr QLatin1StringView VADEKONTROLAY{"VADEKONTROLAY"};
inline constexpr QLatin1StringView VERGIDAIRESI{"VERGIDAIRESI"};
inline constexpr QLatin1StringView VERGINO{"VERGINO"};
inline constexpr QLatin1StringView ADRES1{"ADRES1"};
inline constexpr QLatin1StringView ADRES2{"ADRES2"};
inline constexpr QLatin1StringView ANAGRUP{"ANAGRUP"};
inline constexpr QLatin1StringView ALTGRUP{"ALTGRUP"};
inline constexpr QLatin1StringView FAX1{"FAX1"};
inline constexpr QLatin1StringView FAX2{"FAX2"};
inline constexpr QLatin1StringView EMAIL{"EMAIL"};
inline constexpr QLatin1StringView ALINDI{"ALINDI"};
inline constexpr QLatin1StringView ONAYLANDI{"ONAYLANDI"};
inline constexpr QLatin1StringView GORULDU{"GORULDU"};
inline constexpr QLatin1StringView HAZIRLANDI{"HAZIRLANDI"};
inline constexpr QLatin1StringView PARCALIHAZIRLANDI{"PARCALIHAZIRLANDI"};
// Returns 37 columns, one for each constant above. CARINO, VADE, VADEKONTROLGUN, VADEKONTROLAY and
// the five columns from ALINDI to PARCALIHAZIRLANDI are integer, and TLBAKIYE, SEPET and INDIRIM
// are number. All the others are text.
inline QList<Column> list()
{
    return {integer(CARINO), text(CARIKOD, 25), text(CARIADI, 100), text(SATICISI, 50), number(TLBAKIYE),
            text(DURUM, 20), text(OZELKOD, 20), text(KOD1, 50), text(KOD2, 50), text(KOD3, 50), text(KOD4, 50),
            text(KOD5, 50), text(TEL1, 30), text(TEL2, 30), text(ILCE, 50), text(IL, 50), text(GSM, 30),
            number(SEPET), text(YETKILI, 100), number(INDIRIM), integer(VADE), integer(VADEKONTROLGUN),
            integer(VADEKONTROLAY), text(VERGIDAIRESI, 50), text(VERGINO, 20), text(ADRES1, 100),
            text(ADRES2, 100), text(ANAGRUP, 30), text(ALTGRUP, 30), text(FAX1, 30), text(FAX2, 30),
            text(EMAIL, 100), integer(ALINDI), integer(ONAYLANDI), integer(GORULDU), integer(HAZIRLANDI),
            integer(PARCALIHAZIRLANDI)};
}
} // namespace wire::columns::customers
