#pragma once

#include "wire/JsonText.h"

#include "appserver/store/Cart.h"
#include "appserver/store/Discounts.h"
#include "appserver/store/Movements.h"
#include "appserver/store/Shipping.h"
#include "appserver/store/Stock.h"

#include <QJsonObject>

// The data packets and readers the methods answer with. Money and quantities are float
// columns, the plain floating-point kind the client formats as money.
namespace appserver::packets {

// One item of the stock list, its cells in the list's column order.
QVariantList stockRow(const StockItem &item, const CustomerDiscounts &discounts);
wire::JsonText stockList(const QList<StockItem> &items, const CustomerDiscounts &discounts);
wire::JsonText cart(const QList<CartLine> &lines);
wire::JsonText movements(const QList<StockMovement> &rows);
wire::JsonText namedIds(const QList<NamedId> &rows);
wire::JsonText cargoFirms(const QList<CargoFirm> &rows);

} // namespace appserver::packets
