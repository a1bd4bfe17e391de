/*
 * Builds the server's TLS configuration from a PEM certificate file and a PEM key file. Every
 * failure throws std::runtime_error through fail(), naming the file and the reason, so setup stops
 * before any port opens. Peers are not asked for certificates, and only TLS 1.2 or later is
 * accepted.
 */
#include "appserver/rpc/TlsFiles.h"

#include <QFile>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <stdexcept>

namespace appserver {

namespace {

[[noreturn]] void fail(const QString &text)
{
    throw std::runtime_error(text.toStdString());
}

QByteArray readFile(const QString &path, const char *what)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(QStringLiteral("Cannot read the TLS %1 file %2: %3").arg(QLatin1String(what), path, file.errorString()));
    return file.readAll();
}

QSslKey privateKey(const QByteArray &pem)
{
    // PEM text does not tell the key algorithm here, so each is tried in turn and the first key
    // that parses wins.
    for (const QSsl::KeyAlgorithm algorithm : {QSsl::Rsa, QSsl::Ec, QSsl::Dsa}) {
        // No passphrase is given, so an encrypted key parses as null and ends as the "no
        // unencrypted key" error.
        QSslKey key(pem, algorithm, QSsl::Pem, QSsl::PrivateKey);
        if (!key.isNull())
            return key;
    }
    return {};
}

} // namespace

QSslConfiguration serverTlsConfiguration(const QString &certificateFile, const QString &keyFile)
{
    // Checked first so a missing TLS backend is reported as such rather than as a bad file.
    if (!QSslSocket::supportsSsl())
        fail(QStringLiteral("This Qt has no working TLS backend"));
    // Qt takes the first certificate of the chain as the server's own and the rest as its chain.
    const QList<QSslCertificate> chain = QSslCertificate::fromData(readFile(certificateFile, "certificate"), QSsl::Pem);
    if (chain.isEmpty())
        fail(QStringLiteral("%1 holds no PEM certificate").arg(certificateFile));
    const QSslKey key = privateKey(readFile(keyFile, "key"));
    if (key.isNull())
        fail(QStringLiteral("%1 holds no unencrypted PEM private key").arg(keyFile));
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificateChain(chain);
    configuration.setPrivateKey(key);
    // Clients are never asked for a certificate.
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    configuration.setProtocol(QSsl::TlsV1_2OrLater);
    return configuration;
}

} // namespace appserver
