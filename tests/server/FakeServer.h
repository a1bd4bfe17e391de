#pragma once

#include "wire/Rpc.h"

#include <QJsonArray>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

// A small JSON-RPC peer on a loopback port for the client's transport tests: it answers the methods
// a test gives it, one thread per connection, so blocking clients on several threads are served at
// once. Throwing FakeServer::Drop from a handler closes the connection without an answer.
class FakeServer
{
public:
    using Handler = std::function<wire::Response(const QJsonArray &params)>;
    struct Drop {};

    FakeServer();
    ~FakeServer();

    // Handlers are set before start(); `name` is the method name without its prefix.
    void handle(const QString &name, Handler handler);
    // Listens on 127.0.0.1:`port` (0: any free port). Returns the port, or 0 when it cannot listen.
    quint16 start(quint16 port = 0);
    void stop();
    quint16 port() const { return m_port; }

    QList<wire::Request> received() const;
    int connectionsAccepted() const { return m_accepted; }

    // A port on which nobody listens, for a server that is down.
    static quint16 closedPort();

private:
    void acceptLoop(std::shared_ptr<std::atomic<quint16>> bound, quint16 wanted);
    void serve(qintptr descriptor);
    QByteArray answer(const QByteArray &body);

    QMap<QString, Handler> m_handlers;
    mutable QMutex m_lock;
    QList<wire::Request> m_received;
    std::atomic<bool> m_stopping{false};
    std::atomic<int> m_accepted{0};
    quint16 m_port = 0;
    std::thread m_acceptThread;
    std::vector<std::thread> m_connections; // touched only by the accept thread until stop()
};
