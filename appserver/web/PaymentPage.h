#pragma once

#include <QtGlobal>
#include <memory>

class QHttpServer;

namespace appserver {

class Store;

// The card payment page, /meltakart.html?carino=&sube=&firmasi=&bakiye=: a form for the card and
// the amount (prefilled from bakiye), posted back to the same address. An approved payment of at
// most the open balance becomes a card collection on the customer's statement.
void addPaymentPage(QHttpServer &server, std::shared_ptr<Store> store);

inline constexpr qsizetype maxPaymentBody = 4096;

} // namespace appserver
