#pragma once

#include "CustomerBalances.h"
#include "CustomerScope.h"
#include "OrderState.h"
#include "Store.h"

#include <QList>
#include <QString>
#include <array>
#include <optional>

namespace appserver {

// One customer as a representative's customer list shows it.
struct CustomerRow {
    int carino = 0;
    QString carikod, adi, saticisi, ozelkod;
    std::array<QString, 5> kod;
    QString tel1, tel2, ilce, il, gsm, yetkili;
    double indirim = 0; // the first rate of the customer's default discount
    int vade = 0, vadekontrolgun = 0, vadekontrolay = 0;
    QString vergidairesi, vergino, adres1, adres2, anagrup, altgrup, fax1, fax2, email, ulke;
    Balance balance;
    double sepet = 0;              // the net value of the customer's cart
    std::array<int, 6> orders{};   // the customer's orders per OrderState

    int ordersIn(OrderState state) const { return orders[size_t(state)]; }
};

// The customers in `scope` whose code, name, district, province or contact contain every word of
// `text` (Turkish letters folded, case ignored), by name; an empty text finds every customer in
// the scope. At most `maxRows`.
QList<CustomerRow> searchCustomers(Store &store, const CustomerScope &scope, const QString &text, int maxRows);

// What customer selection's status buttons list: 1 the customers with lines in their cart, 2 to
// 7 those with orders received, approved, seen, partly prepared, prepared, shipped. Any other
// kind lists nobody.
QList<CustomerRow> customersByKind(Store &store, const CustomerScope &scope, int kind, int maxRows);

// One customer of `scope` with its figures; nothing for a number outside it.
std::optional<CustomerRow> findCustomer(Store &store, const CustomerScope &scope, int carino);

// The number of customers in `scope` with lines in their cart.
int customersWithCart(const QSqlDatabase &db, const CustomerScope &scope);

// The orders of the customers in `scope`, counted per OrderState.
std::array<int, 6> orderCounts(const QSqlDatabase &db, const CustomerScope &scope);

} // namespace appserver
