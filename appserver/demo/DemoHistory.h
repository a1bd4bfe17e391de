#pragma once

#include <QDate>
#include <QRandomGenerator>
#include <QSqlDatabase>

namespace appserver {

// Eighteen months of business for every customer: 40 to 47 orders in every state, many with
// open balances and some lines changed after ordering; invoices of what the shipped orders
// delivered; collections in cash, by transfer, cheque and card, a few payments back, and an
// opening balance. Items' open sales orders follow the balances. Needs the catalogue, the
// customers, the users and the shipping kinds.
void seedHistory(const QSqlDatabase &db, QRandomGenerator &random, const QDate &today);

} // namespace appserver
