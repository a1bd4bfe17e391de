/*
 * Accepts TCP connections and starts a session for each one while fewer than maxConnections are
 * active. Past that limit it pauses accepting and queues the raw descriptors. Each session's end
 * callback is queued back to the listener's own thread, so m_active and m_waiting change only
 * there. There the freed slot goes to the next waiting descriptor, or accepting resumes once the
 * queue is empty.
 */
#include "appserver/rpc/Listener.h"

#include "appserver/rpc/ConnectionRegistry.h"
#include "appserver/rpc/Session.h"

#include <QPointer>
#include <QThreadPool>

#include <unistd.h>

namespace appserver {

Listener::Listener(std::shared_ptr<const MethodTable> methods, const RpcServerOptions &options,
                   ConnectionRegistry &registry, QThreadPool &pool)
    : m_methods(std::move(methods))
    , m_options(options)
    , m_registry(registry)
    , m_pool(pool)
{
    // A limit of 0 or below becomes 1; otherwise every connection would wait in the queue with no
    // session ever ending to release it.
    m_options.maxConnections = qMax(1, m_options.maxConnections);
}

void Listener::shutdown()
{
    close();
    // Waiting descriptors were never wrapped in a socket object, so they are closed directly;
    // after close() isListening() is false and sessionEnded will not resume accepting.
    while (!m_waiting.isEmpty())
        ::close(int(m_waiting.dequeue()));
}

void Listener::incomingConnection(qintptr descriptor)
{
    if (m_active < m_options.maxConnections) {
        startSession(descriptor);
        return;
    }
    // QTcpServer keeps accepting the whole backlog in one go even once paused.
    pauseAccepting();
    m_waiting.enqueue(descriptor);
}

void Listener::startSession(qintptr descriptor)
{
    ++m_active;
    m_registry.add(descriptor);
    // The end callback runs on a pool thread and may outlive the listener; the QPointer is checked
    // on the listener's thread before sessionEnded is called.
    QPointer<Listener> self(this);
    auto ended = [self] {
        QMetaObject::invokeMethod(
            self, [self] { if (self) self->sessionEnded(); }, Qt::QueuedConnection);
    };
    m_pool.start(new Session(descriptor, m_methods, m_options, m_registry, ended));
}

void Listener::sessionEnded()
{
    --m_active;
    if (!m_waiting.isEmpty())
        startSession(m_waiting.dequeue());
    else if (isListening())
        resumeAccepting();
}

} // namespace appserver
