/*
 * Builds the card payment page address from the web root and percent-encoded customer values.
 */
#include "account/OdemeAdresi.h"

namespace {

QByteArray deger(const QString &text)
{
    // Percent-encodes every character outside the unreserved set, so "&", "#", "=" and spaces are
    // escaped.
    return QUrl::toPercentEncoding(text);
}

} // namespace

QUrl OdemeSayfasiAdresi(const QString &webRoot, int carino, const QString &cariAdi, const QString &bakiye)
{
    // The web root is encoded as a whole URL, while the branch is always "MERKEZ" and carries no
    // caller value.
    const QByteArray adres = QUrl(webRoot).toEncoded() + "/meltakart.html?carino=" + QByteArray::number(carino)
                             + "&sube=MERKEZ&firmasi=" + deger(cariAdi) + "&bakiye=" + deger(bakiye);
    // Strict mode makes a malformed result an invalid QUrl rather than one that Qt quietly
    // corrects.
    return QUrl::fromEncoded(adres, QUrl::StrictMode);
}
