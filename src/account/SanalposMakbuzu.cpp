/*
 * Builds the receipt's path from the documents folder and the payment number, then hands it to
 * belgeAlVeAc with a callback that asks the server for that payment's PDF; an empty folder ends
 * the call early.
 */
#include "account/SanalposMakbuzu.h"

#include "platform/Helpers.h"
#include "server/BelgeAl.h"
#include "server/TServerMethods1Client.h"

QString makbuzDosyasi(int sirano)
{
    const QString klasor = BelgelerKlasoruAl();
    if (klasor.isEmpty())
        return QString();
    return klasor + u"/sanalposodeme" + QString::number(sirano) + u".pdf";
}

void SanalposMakbuzuAl(Connection &con, int sirano)
{
    const QString dosya = makbuzDosyasi(sirano);
    if (dosya.isEmpty())
        return; // nowhere to keep it; never the root of the file system
    belgeAlVeAc(con, dosya, [sirano](TServerMethods1Client &proxy, qint64 &boy) {
        return proxy.SAnalPosPdfVer(sirano, boy);
    });
}
