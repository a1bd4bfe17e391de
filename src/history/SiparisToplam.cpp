/*
 * Sums an order's line amounts into the five totals, and formats them for the "Tutar" box.
 */
#include "history/SiparisToplam.h"

#include "data/DataSet.h"
#include "data/Money.h"
#include "wire/columns/OrderLines.h"

namespace history {

using data::Yuvarla;
namespace cols = wire::columns::order_lines;

SiparisToplamlari siparisToplamlari(const data::DataSet &satirlar)
{
    SiparisToplamlari t;
    // A missing field gives a null pointer; its sum stays zero while the other field still adds
    // up.
    const data::Field *tutar = satirlar.fieldByName(cols::TUTAR);
    const data::Field *indirim = satirlar.fieldByName(cols::INDIRIMTUTAR);
    for (int row = 0; row < satirlar.recordCount(); ++row) {
        if (tutar)
            t.toplam = Yuvarla(t.toplam + satirlar.number(row, tutar->index()));
        if (indirim)
            t.indirim = Yuvarla(t.indirim + satirlar.number(row, indirim->index()));
    }
    t.net = Yuvarla(t.toplam - t.indirim);
    // Example: T 100.00 and I 10.00 give N 90.00; N × 1.2 is rounded to 108.00 before N is taken
    // off, so V is 18.00 and G is 108.00.
    t.vergi = Yuvarla(Yuvarla(t.net * 1.2) - t.net);
    t.genel = Yuvarla(t.net + t.vergi);
    return t;
}

ToplamMetinleri toplamMetinleri(const SiparisToplamlari &t, const QLocale &locale)
{
    const QString bicim = QStringLiteral("#,###,##0.00");
    return {data::formatNumber(t.toplam, bicim, locale), data::formatNumber(t.indirim, bicim, locale),
            data::formatNumber(t.net, bicim, locale), data::formatNumber(t.vergi, bicim, locale),
            data::formatNumber(t.genel, QStringLiteral("#,###,##00.00"), locale)};
}

} // namespace history
