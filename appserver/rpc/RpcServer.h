#pragma once

#include "appserver/rpc/RpcServerOptions.h"

#include <QHostAddress>
#include <QObject>
#include <memory>

namespace appserver {

class ListeningSocket;
class MethodTable;
class Workers;

// The JSON-RPC listener. Worker threads accept and serve the connections (see Workers), so it
// needs no event loop from its owner and can be driven from a blocking test.
class RpcServer : public QObject
{
    Q_OBJECT
public:
    using Options = RpcServerOptions;

    explicit RpcServer(std::shared_ptr<const MethodTable> methods, Options options = {}, QObject *parent = nullptr);
    ~RpcServer() override;

    // Port 0 takes any free port; port() then tells which.
    bool listen(const QHostAddress &address, quint16 port = 0);
    quint16 port() const;
    QString errorString() const { return m_error; }
    // Stops accepting, ends every connection (a handler already running finishes first) and waits
    // for the workers to end.
    void close();

private:
    std::shared_ptr<const MethodTable> m_methods;
    Options m_options;
    std::unique_ptr<ListeningSocket> m_socket;
    std::unique_ptr<Workers> m_workers;
    QString m_error;
};

} // namespace appserver
