#pragma once

#include <QDate>
#include <QString>

namespace appserver {

// What the payment form sends about the card.
struct CardInput {
    QString holder, number, expiry, cvv; // expiry as "MM/YY"
};

// A simulated acquirer: it approves test card numbers that pass the Luhn check and have not
// expired, and declines the others with the reason the customer sees.
struct AcquirerAnswer {
    bool approved = false;
    QString message;   // why it was declined
    QString approval;  // the approval code when approved
};

AcquirerAnswer authorise(const CardInput &card, const QDate &today);

// Digits only (blanks and dashes removed); empty when anything else is in it.
QString cardDigits(const QString &number);
bool luhnValid(const QString &digits);

} // namespace appserver
