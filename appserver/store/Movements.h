#pragma once

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <array>

namespace appserver {

// One line of an invoice, dispatch note or return for a customer and an item.
struct StockMovement {
    QDate tarih, vade;
    QString turu, evrakseri, barkod, stokcarikod, satici;
    int evraksira = 0;
    double miktar = 0, birimfiyat = 0;
    int kdv = 0;
    std::array<double, 8> indirim{};
    double masraf1 = 0, masraf2 = 0;

    // Amounts as the movement list shows them.
    double tlTutar() const;           // quantity × unit price
    double netTlTutar() const;        // after the chained discounts, plus the expenses
    double toplamIndirim() const;
    double toplamMasraf() const;
    double netBirimFiyat() const;
    double tlVergi() const;
    double kdvDahilTutar() const;
    double kdvDahilBirimFiyat() const;
};

inline const QString salesInvoice = QStringLiteral("Satış Faturası");

// The movement in the first 21 columns of a query's row: tarih, vade, turu, evrakseri, barkod,
// stokcarikod, satici, evraksira, miktar, birimfiyat, kdv, indirim1 to indirim8, masraf1, masraf2.
StockMovement movementAt(const QSqlQuery &q);

// The customer's movements of one item, oldest first.
QList<StockMovement> stockMovements(const QSqlDatabase &db, int carino, int stokno);

// A notice about invoices past their due date on `today`, or empty. Collections settle the
// oldest invoices first; what they leave unpaid past its due date is overdue.
QString overdueNotice(const QSqlDatabase &db, int carino, const QDate &today);

} // namespace appserver
