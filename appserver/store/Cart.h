#pragma once

#include "Accounts.h"
#include "Pricing.h"
#include "Stock.h"
#include "Store.h"

#include <QDateTime>
#include <QList>
#include <optional>

namespace appserver {

// Limits beyond which a quantity or price is taken for a typing error, not an order.
inline constexpr double maxLineQuantity = 100000;
inline constexpr double maxUnitPrice = 1e9;

// What a cart line shows of its item, as the item stands now.
struct CartItem {
    std::array<QString, 4> oem;
    QString oemno, digeradi, marka, model, finishkod, ureticikodu, dpkod, pkod, anagrup, ozelkod;
    int durum1 = 0;
    double kalan = 0;
};

struct CartLine {
    int sirano = 0, carino = 0, stokno = 0;
    QString barkod, stokadi;
    double miktar = 0, birimfiyat = 0;
    int kdv = 0;
    Rates rates{};
    int kampanya = 0;
    int sec = 0;
    int verenid = 0;
    QString veren, carikod, cariadi, aciklama;
    QDateTime eklenme; // wall-clock time as stored (fixed offset, not converted)
    CartItem item;

    LineAmounts amounts() const { return computeLine(miktar, birimfiyat, rates, kdv); }
};

// The customer's cart, oldest line first.
QList<CartLine> cartLines(const QSqlDatabase &db, int carino);

struct CartEntry {
    int carino = 0, stokno = 0;
    double miktar = 0, fiyat = 0;
    Rates rates{};
};

// Each change answers whether it was done. Refused, it changes nothing: a quantity of 0 or
// less or beyond the limit, a negative or absurd price, a rate outside 0 to 100, an unknown
// item, line or customer, a line of another customer, or a user who may not act for it.
// Only representatives set prices and rates; for a dealer the customer's own price and rates
// stand, whatever was sent.
std::optional<int> addCartLine(Store &store, const UserAccount &user, const CartEntry &entry);
bool updateCartLine(Store &store, const UserAccount &user, int sirano, const CartEntry &entry);
bool deleteCartLine(Store &store, const UserAccount &user, int carino, int sirano, const QString &aciklama);
int clearCart(Store &store, const UserAccount &user, int carino);
bool setCartSelection(Store &store, int sirano, int sec);

} // namespace appserver
