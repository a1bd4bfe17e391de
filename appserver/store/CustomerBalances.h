#pragma once

#include <QHash>
#include <QList>
#include <QSqlDatabase>

namespace appserver {

struct Balance {
    double borc = 0, alacak = 0;
    double bakiye() const { return borc - alacak; }
};

// The balances of the given customers; a customer the store does not know is left out. Every
// balance the customer lists, cards and reports show is read here.
QHash<int, Balance> customerBalances(const QSqlDatabase &db, const QList<int> &carinos);

// A comma-separated list of numbers for an IN (…) clause; numbers need no quoting.
QString numberList(const QList<int> &numbers);

} // namespace appserver
