#pragma once

#include <QString>

namespace appserver {

// The state of an order (siparis.durum), as the wholesaler's staff move it along.
enum class OrderState { Received = 0, Approved = 1, Seen = 2, PartlyPrepared = 3, Prepared = 4, Shipped = 5 };

// The state as the client shows it: "Alındı", "Onaylandı", …
QString orderStateText(OrderState state);

} // namespace appserver
