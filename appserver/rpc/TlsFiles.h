#pragma once

#include <QSslConfiguration>
#include <QString>

namespace appserver {

// The server side of TLS from a PEM certificate file (the chain may follow the certificate) and
// a PEM private key file. Throws std::runtime_error saying which file is wrong and why.
QSslConfiguration serverTlsConfiguration(const QString &certificateFile, const QString &keyFile);

} // namespace appserver
