#pragma once

#include "appserver/store/OrderHistory.h"
#include "appserver/store/Statement.h"

#include <QJsonObject>

// The readers of the order history and account methods.
namespace appserver::packets {

QJsonObject previousOrders(const QList<OrderSummary> &orders);
QJsonObject orderLines(const QList<OrderLineView> &lines);
QJsonObject statement(const QList<StatementLine> &lines);
QJsonObject invoiceLines(const QList<InvoiceLine> &lines);
// One row, or none for an unknown invoice.
QJsonObject invoiceTotals(const std::optional<InvoiceTotals> &totals);
QJsonObject collectionEntries(const QList<CollectionEntry> &entries);

} // namespace appserver::packets
