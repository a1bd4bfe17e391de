#pragma once

#include "appserver/store/Customers.h"
#include "appserver/store/Reports.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

// The reports of customer selection, as A4 PDFs.
namespace appserver::documents {

// "Cari Özeti": one customer's card, balance and orders, and its documents of the year up to `date`.
QByteArray customerSummaryPdf(const CustomerRow &customer, const QList<CustomerDocument> &documents, const QDate &date);

// "Cari Toplu Alacak Vadeleri": the balances of a representative's customers (or everybody's) on `date`.
QByteArray receivablesPdf(const QList<CustomerRow> &customers, const QString &whose, const QDate &date);

// "Cari Alış Satış Tablosu (Satıcılı)": one customer's invoices and returns in the range, with
// the representative of each.
QByteArray salesTablePdf(const CustomerRow &customer, const QList<CustomerDocument> &documents, const DayRange &range);

} // namespace appserver::documents
