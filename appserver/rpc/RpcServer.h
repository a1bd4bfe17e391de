#pragma once

#include "appserver/rpc/ConnectionRegistry.h"
#include "appserver/rpc/RpcServerOptions.h"

#include <QHostAddress>
#include <QObject>
#include <QThread>
#include <QThreadPool>
#include <memory>

namespace appserver {

class Listener;
class MethodTable;

// The JSON-RPC listener. It accepts on a thread of its own and serves every connection on a pool
// thread, so it needs no event loop from its owner and can be driven from a blocking test.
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
    // Stops accepting, ends every connection (a handler already running finishes first) and waits
    // for the sessions to end.
    void close();

private:
    std::shared_ptr<const MethodTable> m_methods;
    Options m_options;
    ConnectionRegistry m_registry;
    QThreadPool m_pool;
    QThread m_thread;
    Listener *m_listener = nullptr; // lives on m_thread, deleted when it finishes
    quint16 m_port = 0;
    QString m_error;
};

} // namespace appserver
