#pragma once

#include <QLocale>
#include <QString>

namespace data { class DataSet; }

namespace history {

// The totals of an order's lines, each running sum rounded after every line. The tax is a flat
// 20 % of the net total; the lines' own tax figures do not enter it.
struct SiparisToplamlari {
    double toplam = 0;  // T: TUTAR
    double indirim = 0; // I: INDIRIMTUTAR
    double net = 0;     // N = T − I
    double vergi = 0;   // V = N × 1.2 − N
    double genel = 0;   // G = N + V
};

// Zero totals for a dataset that was never loaded or lacks the amount fields.
SiparisToplamlari siparisToplamlari(const data::DataSet &satirlar);

// The totals as the "Tutar" box shows them; the grand total keeps two integer digits (05.50).
struct ToplamMetinleri {
    QString toplam, indirim, net, vergi, genel;
};
ToplamMetinleri toplamMetinleri(const SiparisToplamlari &t, const QLocale &locale = QLocale());

} // namespace history
