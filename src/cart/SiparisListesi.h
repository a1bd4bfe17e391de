#pragma once

#include <QHash>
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

// The lines of one order list, a code at most once: adding a code already there (however it is
// written, as the catalogue compares codes) raises that line's quantity.
class Liste
{
public:
    // The index of the line `kod` went to.
    qsizetype ekle(const QString &kod, double miktar, int kaynak = 0);
    // A line that could not be read, kept as it was typed.
    void okunamayanEkle(const QString &metin, int kaynak);
    // Puts another code on line `i` (a corrected line); a code already on another line stays apart.
    void duzelt(qsizetype i, const QString &kod);
    void miktarDegistir(qsizetype i, double miktar) { m_satirlar[i].miktar = miktar; }

    const QList<ListeSatiri> &satirlar() const { return m_satirlar; }
    qsizetype size() const { return m_satirlar.size(); }
    const ListeSatiri &at(qsizetype i) const { return m_satirlar.at(i); }

private:
    QList<ListeSatiri> m_satirlar;
    QHash<QString, qsizetype> m_yerler; // code key → its line
};

// Reads one line per order line into `liste`. A line is a code and an optional quantity,
// separated by a tab, a semicolon, a comma or blanks, in either order; further fields (a name, a
// price) are left out. Blank lines are skipped; unreadable ones are kept, marked, in their place.
void listeOku(QStringView metin, Liste &liste);
QList<ListeSatiri> listeOku(QStringView metin);

// A quantity as a dealer writes it: "3", "2,5", "2.5", "1.000,5" or "1,000.5"; nothing when the
// text is no such number or the amount cannot be ordered (0, negative, beyond the cart's limit).
std::optional<double> miktarOku(QStringView metin);

} // namespace hizli
