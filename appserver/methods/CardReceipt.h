#pragma once

#include "appserver/store/CardPayments.h"

#include <QByteArray>

namespace appserver {

// The receipt of a card payment: an A4 PDF with the wholesaler's header, the customer, the
// amount, the date and the masked card.
QByteArray cardReceiptPdf(const CardPaymentRecord &payment);

} // namespace appserver
