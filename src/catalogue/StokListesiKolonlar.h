#pragma once

#include "widgets/DurumKolonu.h"
#include "widgets/GridColumn.h"

#include <QList>
#include <QString>

namespace data { class DataSet; }

// "Fiyat Bilgisi": list price, the campaign price when there is one, net price and price with VAT,
// one line each.
QString fiyatBilgisiMetni(double listeFiyati, double kampanyaFiyati, double netFiyat, double kdvDahil);

// Every column of the stock grid, in order; the drawn price column paints from `stok`.
struct GridStyles;
QList<GridColumn> stokKolonlari(const data::DataSet &stok, const GridStyles &styles);

// The drawn price column: the client makes it, the packet has no such column.
inline constexpr QLatin1StringView FiyatBilgisiAlani{"FIYATBILGISI"};
