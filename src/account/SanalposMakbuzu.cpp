#include "account/SanalposMakbuzu.h"

#include "platform/Helpers.h"
#include "server/CallFrame.h"
#include "server/DisariAc.h"
#include "server/StreamCopy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

QString makbuzDosyasi(int sirano)
{
    const QString klasor = BelgelerKlasoruAl();
    if (klasor.isEmpty())
        return QString();
    return klasor + u"/sanalposodeme" + QString::number(sirano) + u".pdf";
}

bool makbuzYaz(QIODevice *akis, qint64 boy, const QString &dosya)
{
    const std::optional<QByteArray> belge = copyStream(akis, boy);
    if (!belge)
        return false;
    // A user who never had a documents folder still gets the receipt.
    QFileInfo(dosya).dir().mkpath(QStringLiteral("."));
    QSaveFile kayit(dosya);
    if (!kayit.open(QIODevice::WriteOnly))
        return false;
    kayit.write(*belge);
    return kayit.commit();
}

void SanalposMakbuzuAl(Connection &con, int sirano)
{
    const QString dosya = makbuzDosyasi(sirano);
    if (dosya.isEmpty())
        return; // nowhere to keep it; never the root of the file system
    QFile::remove(dosya);
    {
        FrameC frame(con);
        try {
            qint64 boy = 0;
            QIODevice *akis = frame.proxy().SAnalPosPdfVer(sirano, boy);
            makbuzYaz(akis, boy, dosya);
        } catch (const std::exception &) {
            // the receipt simply does not appear
        }
    }
    if (QFile::exists(dosya))
        dosyayiAc(dosya);
}
