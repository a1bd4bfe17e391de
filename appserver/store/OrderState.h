/*
 * The order states, with the numbers under which orders keep them in the durum column.
 */
#pragma once

#include <QString>

namespace appserver {

enum class OrderState { Received = 0, Approved = 1, Seen = 2, PartlyPrepared = 3, Prepared = 4, Shipped = 5 };

QString orderStateText(OrderState state);

} // namespace appserver
