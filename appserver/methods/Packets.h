#pragma once

#include "appserver/store/Cart.h"
#include "appserver/store/Discounts.h"
#include "appserver/store/Movements.h"
#include "appserver/store/Shipping.h"
#include "appserver/store/Stock.h"

#include <QJsonObject>

// The data packets and readers the methods answer with. Money and quantities are float
// columns, the plain floating-point kind the client formats as money.
namespace appserver::packets {

QJsonObject stockList(const QList<StockItem> &items, const CustomerDiscounts &discounts);
QJsonObject cart(const QList<CartLine> &lines);
QJsonObject movements(const QList<StockMovement> &rows);
QJsonObject namedIds(const QList<NamedId> &rows);
QJsonObject cargoFirms(const QList<CargoFirm> &rows);

} // namespace appserver::packets
