/*
 * Fetches a document stream from the server through a FrameC, saves it to `dosya` and opens that
 * file with the desktop's program.
 */
#include "server/BelgeAl.h"

#include "server/CallFrame.h"
#include "server/DisariAc.h"
#include "server/StreamCopy.h"

#include <QFile>

void belgeAlVeAc(Connection &con, const QString &dosya, const BelgeCagrisi &cagri)
{
    // Removing the old file first means a failed call cannot leave an earlier copy behind to be
    // opened.
    QFile::remove(dosya);
    {
        FrameC frame(con);
        try {
            qint64 boy = 0;
            QIODevice *akis = cagri(frame.proxy(), boy);
            saveStream(akis, boy, dosya);
        } catch (const std::exception &) {
            // the document simply does not appear
        }
    }
    if (QFile::exists(dosya))
        dosyayiAc(dosya);
}
