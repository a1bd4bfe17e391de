#pragma once

#include "Accounts.h"
#include "Store.h"

namespace appserver {

// What the open-balances screen sends about one order line: the item (0 when not given), the
// cart line it came from, the order line itself, a quantity and a balance.
struct BalanceRequest {
    int carino = 0; // the customer the sender acts for
    int stokno = 0;
    int sepetsirano = 0;
    int siparissirano = 0;
    double adet = 0;
    double bakiye = 0;
};

// Each change runs in one transaction: the line, its amounts, the item's open sales orders and a
// record of who changed what, or nothing. Each refuses (false, nothing changed) an unknown line,
// a line of another customer than `carino` or that the user may not act for, and numbers that
// do not name the line.

// Withdraws what is left to deliver of the line.
bool deleteBalance(Store &store, const UserAccount &user, const BalanceRequest &request);

// Makes `bakiye` the line's open balance: the line's quantity becomes what was delivered plus it.
// Refuses a balance that is not a positive number (a quantity below what was delivered).
bool changeBalance(Store &store, const UserAccount &user, const BalanceRequest &request);

// Gives the line a new unit price and one discount rate. Only type-2 representatives may; the
// price must be positive and the rate between 0 and 100.
bool changeBalancePrice(Store &store, const UserAccount &user, const BalanceRequest &request, double fiyat, double ind);

inline constexpr double maxBalanceQuantity = 1000000;

} // namespace appserver
