#pragma once

#include "Accounts.h"
#include "Store.h"

#include <optional>

namespace appserver {

struct OrderRequest {
    int carino = 0;
    int teslim = 0;     // delivery kind
    int kargo = 0;      // cargo kind
    int kargoFirma = 0; // a firm of that cargo kind
    QString aciklama;
};

inline constexpr int maxOrderNoteLength = 4000;

// Turns the customer's selected cart lines into one order, in one durable transaction: the
// order, its lines, the items' open sales orders, and the lines gone from the cart, or none
// of it. Nothing (and nothing changed) when no line is selected, the user may not act for the
// customer, or the delivery kind, cargo kind or firm is unknown or do not belong together.
std::optional<int> saveOrder(Store &store, const UserAccount &user, const OrderRequest &request);

} // namespace appserver
