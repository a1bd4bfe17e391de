#pragma once

#include "wire/JsonText.h"

#include "appserver/store/OrderHistory.h"
#include "appserver/store/Statement.h"

#include <QJsonObject>

// The readers of the order history and account methods.
namespace appserver::packets {

wire::JsonText previousOrders(const QList<OrderSummary> &orders);
wire::JsonText orderLines(const QList<OrderLineView> &lines);
wire::JsonText statement(const QList<StatementLine> &lines);
wire::JsonText invoiceLines(const QList<InvoiceLine> &lines);
// One row, or none for an unknown invoice.
wire::JsonText invoiceTotals(const std::optional<InvoiceTotals> &totals);
wire::JsonText collectionEntries(const QList<CollectionEntry> &entries);

} // namespace appserver::packets
