#pragma once

#include "widgets/DurumKolonu.h"
#include "widgets/GridColumn.h"

#include <QList>
#include <QString>

namespace data { class DataSet; }

// "Fiyat Bilgisi": list price, the campaign price when there is one, net price and price with VAT,
// one line each.
QString fiyatBilgisiMetni(double listeFiyati, double kampanyaFiyati, double netFiyat, double kdvDahil);

// The stock grids' column kinds: a shown or hidden column with its caption and weight, a column
// that only holds a value, and a yes/no icon column.
GridColumn kolon(QLatin1StringView field, const QString &caption, int weight, bool visible,
                 ColumnKind kind = ColumnKind::WrappedText, bool offered = true);
GridColumn gizli(QLatin1StringView field, int weight, bool offered = false);
GridColumn evetHayir(QLatin1StringView field, const QString &caption);

// Every column of the stock grid, in order; the drawn price column paints from `stok`.
struct GridStyles;
QList<GridColumn> stokKolonlari(const data::DataSet &stok, const GridStyles &styles);

// The drawn price column: the client makes it, the packet has no such column.
inline constexpr QLatin1StringView FiyatBilgisiAlani{"FIYATBILGISI"};
