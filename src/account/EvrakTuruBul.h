#pragma once

#include <QString>

// What stands behind a statement line, by its kind text.
enum EvrakTuru : int {
    BilinmeyenEvrak = 0,
    TahsilatEvraki = 1, // a collection, or a payment to the customer
    FaturaEvraki = 2,   // an invoice of any kind
};

// "Tediye" or "Tahsilat" exactly: a collection; otherwise any text containing "Fatura": an
// invoice; otherwise nothing. Case matters, as the server writes these kinds.
EvrakTuru EvrakTuruBul(const QString &turadi);
