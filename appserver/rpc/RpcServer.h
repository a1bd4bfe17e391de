#pragma once

#include "appserver/rpc/RpcServerOptions.h"

#include <QHostAddress>
#include <QObject>
#include <memory>

namespace appserver {

class ConnectionHub;
class EventThread;
class MethodTable;
class Workers;

// The JSON-RPC listener. One thread of its own accepts and reads every connection with an event
// loop and writes the answers; a fixed set of workers runs the handlers on complete requests. It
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
    quint16 port() const { return m_port; }
    QString errorString() const { return m_error; }
    // Connections open now, from any thread.
    int openConnections() const { return *m_options.openConnections; }
    // Stops accepting, ends every connection (a handler already running finishes first) and waits
    // for the workers to end.
    void close();

private:
    std::shared_ptr<const MethodTable> m_methods;
    Options m_options;
    std::unique_ptr<EventThread> m_io;
    std::unique_ptr<Workers> m_workers;
    ConnectionHub *m_hub = nullptr; // lives on m_io
    quint16 m_port = 0;
    QString m_error;
};

} // namespace appserver
