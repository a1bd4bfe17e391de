#include "cart/SepetToplam.h"

#include "data/DataSet.h"
#include "data/Money.h"

using data::Yuvarla;

SepetToplamlari sepetToplamlari(const data::DataSet &sepet)
{
    SepetToplamlari t;
    if (sepet.recordCount() == 0)
        return t;
    auto sutun = [&](const char *name) {
        const data::Field *field = sepet.fieldByName(QLatin1String(name));
        if (!field)
            throw std::runtime_error(std::string("The cart has no field ") + name);
        return field->index();
    };
    const int sec = sutun("SEC"), tutar = sutun("TUTAR"), indirim = sutun("INDIRIMTUTAR"),
              vergi = sutun("VERGITUTARI");
    for (int row = 0; row < sepet.recordCount(); ++row) {
        if (sepet.value(row, sec).toInt() != 1)
            continue;
        t.toplam = Yuvarla(t.toplam + sepet.number(row, tutar));
        t.indirim = Yuvarla(t.indirim + sepet.number(row, indirim));
        t.vergi = Yuvarla(t.vergi + sepet.number(row, vergi));
    }
    t.net = Yuvarla(t.toplam - t.indirim);
    t.genel = Yuvarla(t.vergi + t.net);
    return t;
}
