#pragma once

#include <QSslConfiguration>
#include <QString>

class Connection;

// Whether the connection to the application server is encrypted, and which certificates it
// trusts. The connection parameters "TLS" and "TLSCAFile" win; otherwise TOLVAR_SERVER_TLS=1 turns
// TLS on and TOLVAR_SERVER_CA names a PEM file of the certificates (a private CA's, or the server's
// own) to trust instead of the system's store.
struct ServerTls {
    bool enabled = false;
    QString caFile = {}; // empty: the system's store

    static ServerTls of(const Connection &connection);
};

// The client side of TLS: the server's certificate must chain to a trusted one, be valid now and
// name the host. The pinned certificates are also added to the program's default configuration,
// so its web requests (pictures, pages) trust the same server. Throws BaglantiHatasi when the
// file cannot be read.
QSslConfiguration clientTlsConfiguration(const ServerTls &tls);
