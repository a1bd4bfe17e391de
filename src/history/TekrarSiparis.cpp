/*
 * Turns rows of an order's line dataset into (code, quantity) pairs for a reorder. Each row's code
 * is its first non-blank value among barcode, OEM number and finish code, and rows with none are
 * dropped.
 */
#include "history/TekrarSiparis.h"

#include "data/DataSet.h"
#include "wire/columns/OrderLines.h"

namespace history {

QList<QPair<QString, double>> tekrarSatirlari(const data::DataSet &siparis, const QList<int> &satirlar)
{
    namespace k = wire::columns::order_lines;
    // An inactive dataset gives an empty list before any field lookup.
    if (!siparis.isActive())
        return {};
    auto sutun = [&](QLatin1StringView ad) { return siparis.fieldByName(QString(ad))->index(); };
    const int miktar = sutun(k::MIKTAR);
    // This order is the priority: a blank barcode with OEM "X1" gives "X1".
    const int kodlar[] = {sutun(k::BARKOD), sutun(k::OEMNO), sutun(k::FINISHKOD)};
    QList<int> sira = satirlar;
    if (sira.isEmpty()) {
        for (int row = 0; row < siparis.recordCount(); ++row)
            sira.append(row);
    }
    QList<QPair<QString, double>> sonuc;
    for (int row : sira) {
        QString kod;
        for (int s : kodlar) {
            // Surrounding spaces are trimmed, so a value of only spaces counts as blank.
            kod = siparis.value(row, s).toString().trimmed();
            if (!kod.isEmpty())
                break;
        }
        if (!kod.isEmpty())
            sonuc.append({kod, siparis.value(row, miktar).toDouble()});
    }
    return sonuc;
}

} // namespace history
