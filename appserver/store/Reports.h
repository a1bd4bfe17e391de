#pragma once

#include "CustomerScope.h"
#include "Store.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace appserver {

// A range of whole days, both ends included. An end before the start holds no day.
struct DayRange {
    QDate from, to;
    bool isEmpty() const { return !from.isValid() || !to.isValid() || to < from; }
};

// Orders received in the range from the customers in `scope`, by representative and date.
struct ReceivedOrder {
    QString saticiadi;
    int idno = 0, carino = 0, verenidno = 0;
    QDateTime tarih;
    QString kargo, teslim, veren, carikod, cariadi, durum, kargoadi;
    double vergi = 0, nettutar = 0, tutar = 0;
};
QList<ReceivedOrder> receivedOrders(const QSqlDatabase &db, const CustomerScope &scope, const DayRange &range);

// What the customers in `scope` were invoiced in the range, per item, returns taken off; the
// best sellers (by amount) first.
struct SoldItem {
    QString barkod, kod, adi, departman;
    double miktar = 0, nettutar = 0, vergi = 0, tutar = 0;
};
QList<SoldItem> soldItems(const QSqlDatabase &db, const CustomerScope &scope, const DayRange &range);

// One customer's invoices and returns in the range, one row per document, oldest first.
struct CustomerDocument {
    QDate tarih, vade;
    QString turu, evrak, satici;
    double net = 0, vergi = 0, toplam = 0;
};
QList<CustomerDocument> customerDocuments(const QSqlDatabase &db, int carino, const DayRange &range);

// The representative a report names: by its own name or by the login name of its user.
std::optional<int> representativeNamed(const QSqlDatabase &db, const QString &name);

} // namespace appserver
