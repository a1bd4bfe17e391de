#pragma once

#include "appserver/rpc/CallContext.h"
#include "appserver/rpc/RpcServerOptions.h"

#include <QHash>
#include <QHostAddress>
#include <QTcpServer>
#include <deque>
#include <memory>

namespace appserver {

class MethodTable;
class Session;
class Workers;
struct Reply;

// The accepting and reading side of the RPC port, on the I/O thread's event loop: takes the
// connections (TLS when configured), keeps the limits on them, and passes each complete request
// to the workers, whose answers come back here to be written. A silent or slow peer costs a
// socket and a timer here, never a worker.
class ConnectionHub : public QTcpServer
{
    Q_OBJECT
public:
    // Counts its connections in options.openConnections, which must be set.
    ConnectionHub(std::shared_ptr<const MethodTable> methods, const RpcServerOptions &options, Workers &workers);
    ~ConnectionHub() override;

    // Stops accepting and ends every connection at once; answers still to come are dropped.
    void shutDown();

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    void start(qintptr descriptor);
    bool admits(const QHostAddress &peer) const;
    QTcpSocket *makeSocket(qintptr descriptor) const;
    void handOver(quint64 id, const CallContext &context, const QByteArray &body);
    void deliver(quint64 id, const Reply &reply, const QByteArray &frame, qsizetype sent);
    void ended(quint64 id);
    void startWaiting();

    std::shared_ptr<const MethodTable> m_methods;
    const RpcServerOptions &m_options;
    Workers &m_workers;
    QHash<quint64, Session *> m_sessions;
    QHash<QHostAddress, int> m_perAddress;
    // Accepted beyond the connection limit in one go of the listener; served as slots free up.
    std::deque<qintptr> m_waiting;
    quint64 m_nextId = 1;
};

} // namespace appserver
