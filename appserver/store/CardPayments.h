#pragma once

#include "Store.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace appserver {

// An approved card payment as the payment page hands it over. Of the card only its last four
// digits ever reach the store.
struct CardCharge {
    int carino = 0;
    double tutar = 0;
    QString kartSahibi, kartSon4, onayKodu;
};

enum class ChargeOutcome { Recorded, UnknownCustomer, BadAmount, AboveBalance };

struct ChargeResult {
    ChargeOutcome outcome = ChargeOutcome::UnknownCustomer;
    int sirano = 0; // the virtual-POS payment number when recorded
};

// The largest amount one payment may carry; also checked against the customer's open balance.
ChargeResult checkCharge(const QSqlDatabase &db, int carino, double tutar);

// Records the payment in one durable transaction: the virtual-POS payment, a collection with
// its card entry and its statement line. The amount must be positive, in whole cents and at
// most the open balance at that moment.
ChargeResult recordCardPayment(Store &store, const CardCharge &charge);

// A recorded payment with its customer, for the receipt.
struct CardPaymentRecord {
    int sirano = 0, carino = 0, tahsilatno = 0;
    QString cariAdi, cariKod, kartSahibi, kartSon4, onayKodu;
    QDateTime tarih;
    double tutar = 0;
};

std::optional<CardPaymentRecord> cardPayment(const QSqlDatabase &db, int sirano);

} // namespace appserver
