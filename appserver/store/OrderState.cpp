/*
 * Turns an order state into the label the order lists and reports show.
 */
#include "OrderState.h"

namespace appserver {

QString orderStateText(OrderState state)
{
    switch (state) {
    case OrderState::Received: return QStringLiteral("Alındı");
    case OrderState::Approved: return QStringLiteral("Onaylandı");
    case OrderState::Seen: return QStringLiteral("Görüldü");
    case OrderState::PartlyPrepared: return QStringLiteral("Parçalı Hazırlandı");
    case OrderState::Prepared: return QStringLiteral("Hazırlandı");
    case OrderState::Shipped: return QStringLiteral("Sevk Edildi");
    }
    // Reached only for a number outside the enumerators, such as an unknown stored value cast in;
    // it answers an empty text.
    return {};
}

} // namespace appserver
