/*
 * Hands a URL or a file to the desktop shell. When the shell fails, it warns the user and gives
 * the address or the native path.
 */
#include "server/DisariAc.h"

#include "platform/Shell.h"
#include "server/MessagePresenter.h"

#include <QDir>

namespace {

// Passes the shell's answer through unchanged, so callers get the same result whether or not the
// warning was shown.
bool bildir(bool acildi, const QString &ne, const QString &nerede)
{
    if (!acildi)
        MesajGoster(u"Sisteminizde " + ne + u" açacak bir program bulunamadı.\r\n" + nerede,
                    MessageKind::Warning, MessageButton::OK, MessageButton::OK);
    return acildi;
}

} // namespace

bool adresiAc(const QUrl &adres)
{
    return bildir(platform::shell().openUrl(adres), QStringLiteral("bu adresi"), adres.toString());
}

bool dosyayiAc(const QString &yol)
{
    return bildir(platform::shell().openFile(yol), QStringLiteral("bu dosyayı"), QDir::toNativeSeparators(yol));
}
