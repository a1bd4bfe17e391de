/*
 * Builds a report's file name and date values, then has belgeAlVeAc fetch and open the PDF.
 */
#include "customers/RaporAc.h"

#include "platform/Helpers.h"
#include "server/BelgeAl.h"
#include "server/TServerMethods1Client.h"

namespace customers {

double gunSayisi(const QDate &tarih)
{
    // For example, 1 January 1900 gives 2. An invalid date gives 0.
    return double(QDate(1899, 12, 30).daysTo(tarih));
}

QString raporDosyasi(int raporno, int carino)
{
    const QString klasor = BelgelerKlasoruAl();
    if (klasor.isEmpty())
        return QString();
    // The sum is taken in 64 bits, so two large ints cannot overflow.
    return klasor + u"/rapor" + QString::number(qint64(raporno) + carino) + u".pdf";
}

void RaporAc(Connection &bag, int idno, const RaporIstegi &istek)
{
    const QString dosya = raporDosyasi(istek.raporno, istek.carino);
    if (dosya.isEmpty())
        return; // nowhere to keep it; never the root of the file system
    belgeAlVeAc(bag, dosya, [&](TServerMethods1Client &proxy, qint64 &boy) {
        return proxy.RaporGetir(istek.raporno, istek.raporno, idno, istek.carino, istek.saticiadi,
                                gunSayisi(istek.tarih1), gunSayisi(istek.tarih2), boy);
    });
}

} // namespace customers
