/*
 * Totals the cart's selected lines (SEC = 1): TUTAR, INDIRIMTUTAR and VERGITUTARI are summed with
 * rounding after each line, and net and grand total are then derived from those rounded sums.
 */
#include "cart/SepetToplam.h"

#include "data/DataSet.h"
#include "data/Money.h"
#include "wire/columns/Sepet.h"

using data::Yuvarla;

SepetToplamlari sepetToplamlari(const data::DataSet &sepet)
{
    SepetToplamlari t;
    // An empty cart returns all zeros before any column is looked up, so it needs none of the
    // fields.
    if (sepet.recordCount() == 0)
        return t;
    auto sutun = [&](QLatin1StringView name) {
        const data::Field *field = sepet.fieldByName(name);
        if (!field)
            throw std::runtime_error("The cart has no field " + std::string(name.data(), size_t(name.size())));
        return field->index();
    };
    namespace kolon = wire::columns::sepet;
    const int sec = sutun(kolon::SEC), tutar = sutun(kolon::TUTAR), indirim = sutun(kolon::INDIRIMTUTAR),
              vergi = sutun(kolon::VERGITUTARI);
    for (int row = 0; row < sepet.recordCount(); ++row) {
        if (sepet.value(row, sec).toInt() != 1)
            continue;
        t.toplam = Yuvarla(t.toplam + sepet.number(row, tutar));
        t.indirim = Yuvarla(t.indirim + sepet.number(row, indirim));
        t.vergi = Yuvarla(t.vergi + sepet.number(row, vergi));
    }
    // Example: toplam 100, indirim 10 and vergi 18 give net 90 and genel 108.
    t.net = Yuvarla(t.toplam - t.indirim);
    t.genel = Yuvarla(t.vergi + t.net);
    return t;
}
