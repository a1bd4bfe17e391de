#pragma once

#include "appserver/rpc/RpcServerOptions.h"

#include <QQueue>
#include <QTcpServer>
#include <memory>

class QThreadPool;

namespace appserver {

class ConnectionRegistry;
class MethodTable;

// Accepts connections on its own thread and hands each to a Session on the pool. Beyond the
// connection limit it stops accepting and keeps the extra ones waiting until a session ends.
class Listener : public QTcpServer
{
public:
    Listener(std::shared_ptr<const MethodTable> methods, const RpcServerOptions &options,
             ConnectionRegistry &registry, QThreadPool &pool);
    // Stops listening and drops the connections still waiting for a session.
    void shutdown();

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    void startSession(qintptr descriptor);
    void sessionEnded();

    std::shared_ptr<const MethodTable> m_methods;
    RpcServerOptions m_options;
    ConnectionRegistry &m_registry;
    QThreadPool &m_pool;
    QQueue<qintptr> m_waiting;
    int m_active = 0;
};

} // namespace appserver
