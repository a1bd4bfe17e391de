#pragma once

#include <QLocale>
#include <QString>

namespace history {

// The net price of a balance line for a price and a discount rate, and that with 20 % VAT.
// The rate counts between 0 and 100, so a rate typed as 150 gives a net of 0.
struct NetFiyat {
    double net = 0;
    double kdvDahil = 0;
};
NetFiyat NetHesapla(double fiyat, double indirimOrani);

// As the price dialog shows it: "#,###,##00.00".
QString netMetni(double tutar, const QLocale &locale = QLocale());

} // namespace history
