#pragma once

#include <QSqlDatabase>

namespace appserver {

// The test fixture's order history and accounts; see the constants below.
void seedFixtureHistory(const QSqlDatabase &db);

namespace fixture {

// Customer 1001's orders, numbered in this order on a fresh fixture:
// 1 shipped 20 days ago: item 6, 2 × 89.90 less 10 %, delivered; item 8, 3 × 610.00, 1 delivered
//   (2 left). Invoiced 19 days ago, due in 30 days.
// 2 received 2 days ago: item 2, 5 × 199.90; item 4, 1 × 320.00 less 10+5 %.
// 3 partly prepared 5 days ago: item 3, 2 × 480.50 less 10 %.
// Customer 1002's order 4, approved: item 7, 4 × 90.00 less 25+5 %.
inline constexpr int shippedOrder = 1;
inline constexpr int receivedOrder = 2;
inline constexpr int preparedOrder = 3;
inline constexpr int otherCustomersOrder = 4;
inline constexpr int historyCustomer = 1001;
inline constexpr int openBalanceLines = 4; // of 1001: item 8 of order 1, both of 2, the one of 3
// 1001's collections: 100.00 in cash 60 days ago and 150.00 by card 30 days ago (virtual-POS
// payment 1, approval "107919", card ending 4242, holder "AYŞE YILMAZ"); 1004's: 100.00 in cash.
inline constexpr int cardPayment = 1;
inline constexpr double cardPaymentAmount = 150.00;

} // namespace fixture

} // namespace appserver
