#pragma once

#include "wire/JsonText.h"

#include "appserver/store/Content.h"
#include "appserver/store/Customers.h"
#include "appserver/store/Discounts.h"
#include "appserver/store/Reports.h"

#include <QJsonObject>

// The packets, readers and records of the content, customer and report methods.
namespace appserver::packets {

// The stock list's packet with the former list price after it; FIYAT is the campaign price.
wire::JsonText campaignStocks(const QList<StockItem> &items, const CustomerDiscounts &discounts);

struct Balloons {
    int sepet = 0, yeni = 0, kampanya = 0, duyuru = 0;
    double bakiye = 0;
};
wire::JsonText balloons(const Balloons &counts);

wire::JsonText customers(const QList<CustomerRow> &rows);
wire::JsonText receivedOrders(const QList<ReceivedOrder> &rows);
wire::JsonText soldItems(const QList<SoldItem> &rows);

// TAcilisEkran and TAcilisEkranlariki records; the picture travels as hexadecimal text.
QJsonObject screenRecord(const Screen &screen);
QJsonObject screensRecord(const QList<Screen> &screens);

} // namespace appserver::packets
