#pragma once

#include "OrderState.h"
#include "Pricing.h"

#include <QDateTime>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <array>
#include <optional>

namespace appserver {

// One order of a customer as the previous-orders list shows it; amounts summed over its lines.
struct OrderSummary {
    int idno = 0, carino = 0, verenid = 0;
    QDateTime tarih;
    QString kargo, teslim, veren, carikod, cariadi, kargoadi, verenNotu, alanNotu;
    OrderState durum = OrderState::Received;
    double vergi = 0, netTutar = 0;
    double tutar() const { return roundMoney(netTutar + vergi); }
};

// One order line with its order, item and customer, as the order detail, the open balances and
// the all-orders list show it.
struct OrderLineView {
    int sirano = 0;     // the order line's own number
    int sepetsirano = 0; // the cart line it came from (its own number when it came from none)
    int idno = 0, carino = 0, stokno = 0, kdv = 0, verenid = 0, teslimid = 0, kargoid = 0, stokDurum = 0;
    QDateTime verilis;
    QString barkod, stokadi, aciklama, veren, carikod, cariadi, teslim, kargo;
    double miktar = 0, birimfiyat = 0, ilkfiyat = 0, teslimedilen = 0, iptal = 0;
    Rates rates{};
    double tutar = 0, indirimTutar = 0, netBirimFiyat = 0, vergiTutari = 0, netTutar = 0;
    double eldeki = 0, alinanSiparis = 0, verilenSiparis = 0;
    QString finishkod, oemno, ureticikodu, digeradi, dpkod, pkod, marka, model, anagrup, ozelkod;
    std::array<QString, 4> oem;
    double kalan() const { return std::max(0.0, roundMoney(miktar - teslimedilen - iptal)); }
};

// The footer of one order, its texts as shown.
struct OrderFooter {
    QString sizinMesaj, durumu, veren, kargo, bizimMesaj, teslimCinsi, kargoCinsi, saticiNotu;
};

// Newest first.
QList<OrderSummary> previousOrders(const QSqlDatabase &db, int carino);
// The lines of one of the customer's orders; none when the order is another customer's.
QList<OrderLineView> orderLines(const QSqlDatabase &db, int carino, int idno);
// The customer's lines with something left to deliver, oldest first.
QList<OrderLineView> openBalances(const QSqlDatabase &db, int carino);
// How many lines openBalances lists, for the balloon of the balances tab.
int openOrderLineCount(const QSqlDatabase &db, int carino);
// All the customer's order lines, or those of one item (stokno > 0); newest first.
QList<OrderLineView> allOrderLines(const QSqlDatabase &db, int carino, int stokno);
// One line by its number, whatever its customer.
std::optional<OrderLineView> orderLine(const QSqlDatabase &db, int sirano);
// carino 0 asks for the order whoever's it is; otherwise it must be that customer's.
std::optional<OrderFooter> orderFooter(const QSqlDatabase &db, int carino, int idno);

} // namespace appserver
