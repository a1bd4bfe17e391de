#pragma once

#include <QString>

namespace data {
class DataSet;
}

// The invoice's totals as the server computed them, from the current row of its totals dataset.
struct FaturaToplamlari {
    double toplam = 0;  // TOPLAM
    double indirim = 0; // TOPLAMINDIRIM
    double matrah = 0;  // MATRAH
    double vergi = 0;   // KDVTUTAR
    double genel = 0;   // KDVDAHIL
};

// Zeros where there is no row, no such field (a fetch that was skipped) or an empty cell.
FaturaToplamlari faturaToplamlari(const data::DataSet &alt);

// The display text of `field` in the first row of `dataSet`; empty when either is missing.
QString ilkSatirYazisi(const data::DataSet &dataSet, const QString &field);
