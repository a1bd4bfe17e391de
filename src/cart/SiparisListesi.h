#pragma once

#include <QList>
#include <QString>
#include <optional>

// A pasted or loaded order list read into lines of a code and a quantity. No widgets and no
// server: what the dealer typed becomes lines here, the catalogue is asked later.
namespace hizli {

struct ListeSatiri {
    QString kod;        // as typed (the first time, for a repeated code)
    double miktar = 1;  // repeated codes add up
    int kaynak = 0;     // the line of the text it first came from, from 1
    bool okunamadi = false; // no code, or a quantity that cannot be ordered: `kod` holds the whole line
};

// Reads one line per order line. A line is a code and an optional quantity, separated by a tab,
// a semicolon, a comma or blanks, in either order; further fields (a name, a price) are left out.
// Blank lines are skipped; unreadable ones are kept, marked, in their place. Repeated codes (as
// the catalogue compares them) become one line with the quantities added.
QList<ListeSatiri> listeOku(QStringView metin);

// A quantity as a dealer writes it: "3", "2,5", "2.5", "1.000,5" or "1,000.5"; nothing when the
// text is no such number or the amount cannot be ordered (0, negative, beyond the cart's limit).
std::optional<double> miktarOku(QStringView metin);

// Adds one code to `satirlar` (a scan): a new line, or the quantity of the line with the same code
// raised. The index of that line.
int satirEkle(QList<ListeSatiri> &satirlar, const QString &kod, double miktar);

} // namespace hizli
