/*
 * Decides whether a server connection uses TLS and builds its client configuration. A connection
 * parameter takes precedence over the matching environment variable. A CA file, when given,
 * replaces the system store for the server socket and is also added to the program's default
 * configuration.
 */
#include "server/ServerTls.h"

#include "server/BaglantiHatasi.h"
#include "server/Connection.h"

#include <QFile>
#include <QSslCertificate>
#include <QSslSocket>

namespace {

// A parameter counts only when it is non-empty after trimming. For example, with "TLS" blank and
// TOLVAR_SERVER_TLS=" true ", the value used is "true".
QString settingOf(const Connection &connection, const QString &param, const char *variable)
{
    const QString value = connection.param(param).trimmed();
    return value.isEmpty() ? qEnvironmentVariable(variable).trimmed() : value;
}

bool isOn(const QString &text)
{
    // Only "1" or "true" in any case turns TLS on. Values such as "yes" or "on" leave it off.
    return text == QLatin1String("1") || text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

QList<QSslCertificate> pinnedCertificates(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw BaglantiHatasi(BaglantiHatasi::Tur::Dogrulanamadi,
                             QStringLiteral("Cannot read the server certificate file %1: %2").arg(path, file.errorString()));
    // Every PEM certificate in the file is read. A file holding only DER data or other text yields
    // an empty list, which is thrown as an error.
    const QList<QSslCertificate> certificates = QSslCertificate::fromData(file.readAll(), QSsl::Pem);
    if (certificates.isEmpty())
        throw BaglantiHatasi(BaglantiHatasi::Tur::Dogrulanamadi,
                             QStringLiteral("%1 holds no PEM certificate").arg(path));
    return certificates;
}

void trustForWebRequests(const QList<QSslCertificate> &certificates)
{
    QSslConfiguration defaults = QSslConfiguration::defaultConfiguration();
    const QList<QSslCertificate> known = defaults.caCertificates();
    for (const QSslCertificate &certificate : certificates) {
        // Certificates already known are skipped, so opening the connection many times does not
        // add duplicates to the default store.
        if (!known.contains(certificate))
            defaults.addCaCertificate(certificate);
    }
    // The default configuration is process-wide, so later sockets and web requests built from the
    // defaults trust these certificates as well.
    QSslConfiguration::setDefaultConfiguration(defaults);
}

} // namespace

ServerTls ServerTls::of(const Connection &connection)
{
    return {isOn(settingOf(connection, QStringLiteral("TLS"), "TOLVAR_SERVER_TLS")),
            settingOf(connection, QStringLiteral("TLSCAFile"), "TOLVAR_SERVER_CA")};
}

QSslConfiguration clientTlsConfiguration(const ServerTls &tls)
{
    // TLS support is checked at run time, so a missing TLS library is reported as a connection
    // error instead of a failed handshake.
    if (!QSslSocket::supportsSsl())
        throw BaglantiHatasi(BaglantiHatasi::Tur::Dogrulanamadi, QStringLiteral("This program has no TLS support"));
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setPeerVerifyMode(QSslSocket::VerifyPeer);
    // VerifyPeer together with the peer verify name set by the caller means both the certificate
    // chain and the host name must match.
    configuration.setProtocol(QSsl::TlsV1_2OrLater);
    // The system's store as it is, not the program's defaults, which may have learnt pinned ones.
    if (tls.caFile.isEmpty()) {
        configuration.setCaCertificates(QSslConfiguration::systemCaCertificates());
        return configuration;
    }
    const QList<QSslCertificate> pinned = pinnedCertificates(tls.caFile);
    // The pinned list replaces the CA set rather than extending it, so system roots are not
    // trusted for this server.
    configuration.setCaCertificates(pinned);
    trustForWebRequests(pinned);
    return configuration;
}
