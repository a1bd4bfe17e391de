#pragma once

namespace data { class DataSet; }

// The cart's totals over its selected lines (SEC = 1), each sum rounded after every line.
struct SepetToplamlari {
    double toplam = 0;  // TUTAR
    double indirim = 0; // INDIRIMTUTAR
    double vergi = 0;   // VERGITUTARI
    double net = 0;     // toplam − indirim
    double genel = 0;   // net + vergi
};

SepetToplamlari sepetToplamlari(const data::DataSet &sepet);
