#pragma once

#include "appserver/store/Content.h"
#include "appserver/store/Customers.h"
#include "appserver/store/Discounts.h"
#include "appserver/store/Reports.h"

#include <QJsonObject>

// The packets, readers and records of the content, customer and report methods.
namespace appserver::packets {

// The stock list's packet with the former list price after it; FIYAT is the campaign price.
QJsonObject campaignStocks(const QList<StockItem> &items, const CustomerDiscounts &discounts);

struct Balloons {
    int sepet = 0, yeni = 0, kampanya = 0, duyuru = 0;
    double bakiye = 0;
};
QJsonObject balloons(const Balloons &counts);

QJsonObject customers(const QList<CustomerRow> &rows);
QJsonObject receivedOrders(const QList<ReceivedOrder> &rows);
QJsonObject soldItems(const QList<SoldItem> &rows);

// TAcilisEkran and TAcilisEkranlariki records; the picture travels as hexadecimal text.
QJsonObject screenRecord(const Screen &screen);
QJsonObject screensRecord(const QList<Screen> &screens);

} // namespace appserver::packets
