#include "customers/RaporAc.h"

#include "account/SanalposMakbuzu.h"
#include "platform/Helpers.h"
#include "server/CallFrame.h"
#include "server/DisariAc.h"

#include <QFile>

namespace customers {

double gunSayisi(const QDate &tarih)
{
    return double(QDate(1899, 12, 30).daysTo(tarih));
}

QString raporDosyasi(int raporno, int carino)
{
    const QString klasor = BelgelerKlasoruAl();
    if (klasor.isEmpty())
        return QString();
    return klasor + u"/rapor" + QString::number(qint64(raporno) + carino) + u".pdf";
}

void RaporAc(Connection &bag, int idno, const RaporIstegi &istek)
{
    const QString dosya = raporDosyasi(istek.raporno, istek.carino);
    if (dosya.isEmpty())
        return; // nowhere to keep it; never the root of the file system
    QFile::remove(dosya);
    {
        FrameC frame(bag);
        try {
            qint64 boy = 0;
            QIODevice *akis = frame.proxy().RaporGetir(istek.raporno, istek.raporno, idno, istek.carino,
                                                       istek.saticiadi, gunSayisi(istek.tarih1),
                                                       gunSayisi(istek.tarih2), boy);
            makbuzYaz(akis, boy, dosya); // the receipt's writer: complete files only
        } catch (const std::exception &) {
            // the report simply does not appear
        }
    }
    if (QFile::exists(dosya))
        dosyayiAc(dosya);
}

} // namespace customers
