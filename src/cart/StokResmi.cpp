/*
 * Fetches an item's picture from the server as a stream, copies the announced number of bytes and
 * decodes them as JPEG. Every failure returns the caller's fallback pixmap, and a thrown error is
 * first shown to the user with its kind.
 */
#include "cart/StokResmi.h"

#include "server/CallFrame.h"
#include "server/MessagePresenter.h"
#include "server/StreamCopy.h"
#include "wire/Rpc.h"

#include <QImage>
#include <QPixmap>

namespace {

QString hataTuru(const std::exception &error)
{
    if (dynamic_cast<const wire::RpcError *>(&error))
        return QStringLiteral("RpcError");
    return QStringLiteral("Exception");
}

} // namespace

QPixmap StokResmiYukle(Connection &bagc, int stokno, const QPixmap &yoksa)
{
    FrameB frame(bagc, 1);
    if (!frame.opened())
        return yoksa;
    try {
        qint64 boy = 0;
        QIODevice *stream = frame.proxy().ResimVer5(stokno, boy);
        const std::optional<QByteArray> bytes = copyStream(stream, boy);
        // When the copy yields nothing, the fallback comes back with no message.
        if (!bytes)
            return yoksa;
        const QImage image = QImage::fromData(*bytes, "JPEG");
        if (image.isNull())
            throw std::runtime_error("The picture is not a JPEG picture");
        return QPixmap::fromImage(image);
    } catch (const std::exception &error) {
        ShowMessage(hataTuru(error) + u": " + QString::fromUtf8(error.what()));
        return yoksa;
    }
}
