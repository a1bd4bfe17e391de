#pragma once

#include "Movements.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <optional>

namespace appserver {

// Statement kinds the client tells apart: collections and payments open the collection detail,
// any kind containing "Fatura" the invoice.
inline const QString collectionKind = QStringLiteral("Tahsilat");
inline const QString paymentKind = QStringLiteral("Tediye");
inline const QString openingKind = QStringLiteral("Devir");

// One line of a customer's account statement. belgeno is the key of its invoice or collection.
struct StatementLine {
    int carino = 0;
    QDate tarih;
    QString turadi, evrak, kur, aciklama;
    double borc = 0, alacak = 0;
    int belgeno = 0;
};

// In date order; lines of one day in the order they were written.
QList<StatementLine> statement(const QSqlDatabase &db, int carino);

// Debits less credits of the statement; nothing for an unknown customer.
std::optional<double> customerBalance(const QSqlDatabase &db, int carino);

// One line of an invoice: the movement, its item and its invoice.
struct InvoiceLine {
    StockMovement m;
    int faturano = 0, carino = 0, idno = 0, vadegun = 0;
    QString evrakno, irsaliyeno, oemno, stokadi, finishkod, marka, model, anagrup, ozelkod, birim, ureticikodu,
        dpkod, pkod, digeradi;
    QDate siparisTarihi;
};

// The invoice's lines when it is the customer's; none otherwise.
QList<InvoiceLine> invoiceLines(const QSqlDatabase &db, int carino, int faturano);

struct InvoiceTotals {
    double toplam = 0, toplamIndirim = 0, matrah = 0, kdvTutar = 0, kdvDahil = 0;
};

// Summed over the invoice's lines, as its statement line was; nothing for an unknown invoice.
std::optional<InvoiceTotals> invoiceTotals(const QSqlDatabase &db, int faturano);
InvoiceTotals totalsOf(const QList<StockMovement> &lines);

// One entry of a collection (cash, a cheque, a transfer, a card payment).
struct CollectionEntry {
    QDate tarih, vade;
    QString turu, cins, evrakno, aciklama, ref, saat;
    double tutar = 0;
};

QList<CollectionEntry> collectionEntries(const QSqlDatabase &db, int tahsilatno);

// The virtual-POS payment number of a card collection; 0 for any other.
int virtualPosNumber(const QSqlDatabase &db, int tahsilatno);

} // namespace appserver
