#pragma once

#include <QString>
#include <optional>

namespace data { class DataSet; }

namespace history {

// What the balance changes read from one balance line.
struct BakiyeSatiri {
    int stokno = 0;      // STOK_STOKNO
    int sepetSirano = 0; // SIRANO
    int siparisSirano = 0; // STOKHAR_NO
    int idno = 0;
    double miktar = 0, kalan = 0, teslimEdilen = 0, eldeki = 0, birimFiyat = 0, indirimOrani1 = 0;
    QString barkod, aciklama, finishKod, marka, model;
};

// The line at `row`; nothing for a row the dataset does not have. Missing fields read as empty.
std::optional<BakiyeSatiri> bakiyeSatiri(const data::DataSet &bakiyesepet, int row);

} // namespace history
