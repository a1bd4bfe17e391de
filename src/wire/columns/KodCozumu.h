#pragma once

#include "wire/columns/StokListesi.h"

// The items a list of codes names (StokKodlariBul): one row per item found for a code, SATIR the
// code's place in the list (from 0), then the stock list's columns. A code that names nothing has
// no row; one that names several has a row for each.
namespace wire::columns::kodCozumu {

inline constexpr QLatin1StringView SATIR{"SATIR"};

inline QList<Column> list()
{
    return QList<Column>{integer(SATIR)} + stokListesi::list();
}

} // namespace wire::columns::kodCozumu
