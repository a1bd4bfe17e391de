/*
 * Accepts RPC connections on the I/O thread. It refuses those beyond the per-address limit and
 * queues those beyond the total limit until a session ends. Each accepted descriptor becomes a
 * Session keyed by a growing id. Its requests go to the worker pool through handOver(): a worker
 * dispatches, writes what it can straight to the answer descriptor, and queues deliver() back onto
 * this thread, which finds the session by id if it still exists. openConnections is raised in
 * start() and lowered in ended() and shutDown().
 */
#include "appserver/rpc/ConnectionHub.h"

#include "appserver/rpc/Dispatch.h"
#include "appserver/rpc/Session.h"
#include "appserver/rpc/Workers.h"
#include "wire/Frame.h"

#include <QLoggingCategory>
#include <QSslSocket>

#include <cerrno>
#include <sys/socket.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcConnections, "tolvar.rpc.connections", QtInfoMsg)

namespace appserver {

namespace {

// Gives a null address when getpeername fails, and start() then closes the descriptor without a
// log line.
QHostAddress peerOf(qintptr descriptor)
{
    sockaddr_storage storage{};
    socklen_t length = sizeof storage;
    if (::getpeername(int(descriptor), reinterpret_cast<sockaddr *>(&storage), &length) != 0)
        return {};
    QHostAddress address(reinterpret_cast<const sockaddr *>(&storage));
    // A dual-stack listener sees IPv4 peers as ::ffff:a.b.c.d; count them as the IPv4 address.
    bool isIpv4 = false;
    const quint32 ipv4 = address.toIPv4Address(&isIpv4);
    return isIpv4 ? QHostAddress(ipv4) : address;
}

// Writes what the socket takes without waiting; -1 when the connection failed.
qsizetype sendNow(int descriptor, const QByteArray &frame)
{
    // EINTR is retried. EAGAIN returns the bytes sent so far, so a full socket buffer never blocks
    // the worker. A zero return or any other error gives -1.
    qsizetype sent = 0;
    while (sent < frame.size()) {
        const ssize_t n = ::send(descriptor, frame.constData() + sent, size_t(frame.size() - sent),
                                 MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0)
            sent += n;
        else if (n < 0 && errno == EINTR)
            continue;
        else
            return n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) ? sent : -1;
    }
    return sent;
}

} // namespace

ConnectionHub::ConnectionHub(std::shared_ptr<const MethodTable> methods, const RpcServerOptions &options,
                             Workers &workers)
    : m_methods(std::move(methods))
    , m_options(options)
    , m_workers(workers)
{
    setListenBacklogSize(1024);
}

ConnectionHub::~ConnectionHub()
{
    shutDown();
}

void ConnectionHub::shutDown()
{
    // Listening stops before the sessions are deleted. Waiting descriptors never got a Session, so
    // they are closed directly.
    close();
    const QList<Session *> sessions = m_sessions.values();
    m_sessions.clear();
    m_perAddress.clear();
    qDeleteAll(sessions);
    for (const qintptr descriptor : m_waiting)
        ::close(int(descriptor));
    m_waiting.clear();
    *m_options.openConnections -= int(sessions.size());
}

void ConnectionHub::incomingConnection(qintptr descriptor)
{
    // The listener may hand over several connections in one go, past the limit; those wait here.
    if (m_sessions.size() >= qMax(1, m_options.maxConnections)) {
        m_waiting.push_back(descriptor);
        // While paused, further connections stay in the system's backlog until startWaiting()
        // resumes accepting.
        pauseAccepting();
        return;
    }
    start(descriptor);
}

bool ConnectionHub::admits(const QHostAddress &peer) const
{
    // A maxPerAddress of zero or less means no per-address limit. With a limit of 4, a fourth
    // connection from an address holding three is admitted and a fifth is refused.
    return m_options.maxPerAddress <= 0 || m_perAddress.value(peer) < m_options.maxPerAddress;
}

QTcpSocket *ConnectionHub::makeSocket(qintptr descriptor) const
{
    if (!m_options.tls) {
        auto *socket = new QTcpSocket;
        socket->setSocketDescriptor(descriptor);
        return socket;
    }
    auto *socket = new QSslSocket;
    socket->setSslConfiguration(*m_options.tls);
    socket->setSocketDescriptor(descriptor);
    // The server side of the TLS handshake starts at once, with the configured settings.
    socket->startServerEncryption();
    return socket;
}

void ConnectionHub::start(qintptr descriptor)
{
    const QHostAddress peer = peerOf(descriptor);
    if (peer.isNull() || !admits(peer)) {
        if (!peer.isNull())
            qCInfo(lcConnections) << "refused a connection from" << peer << "beyond" << m_options.maxPerAddress
                                  << "from one address";
        ::close(int(descriptor));
        return;
    }
    // Ids start at 1 and are never reused, so an answer arriving after its session ended finds
    // nothing rather than a newer session.
    const quint64 id = m_nextId++;
    auto *session = new Session(makeSocket(descriptor), peer, m_options, this);
    m_sessions.insert(id, session);
    ++m_perAddress[peer];
    ++*m_options.openConnections;
    connect(session, &Session::request, this,
            [this, id, peer](const QByteArray &body, const QByteArray &workstation) {
                handOver(id, CallContext{.workstation = workstation,
                                         .peer = peer.toString(),
                                         .gate = m_options.gate.get(),
                                         .metrics = m_options.metrics.get()},
                         body);
            });
    connect(session, &Session::ended, this, [this, id] { ended(id); });
}

// Every complete request goes through here on its way to a handler.
void ConnectionHub::handOver(quint64 id, const CallContext &context, const QByteArray &body)
{
    // The descriptor is read here on the I/O thread, since m_sessions is only touched from this
    // thread.
    const int descriptor = m_sessions.value(id)->answerDescriptor();
    // The worker holds its own copy of the method table's shared_ptr for the length of the call.
    m_workers.post([this, methods = m_methods, id, context, body, descriptor] {
        const Reply reply = dispatchRequest(*methods, body, context);
        if (!reply.ok)
            qCDebug(lcConnections) << "error answer to" << context.peer;
        const QByteArray frame = wire::encodeFrame(reply.body);
        qsizetype sent = 0;
        if (descriptor >= 0) {
            // On an error answer the worker writes nothing, so sent stays 0. The descriptor it was
            // handed is closed either way.
            if (reply.ok) // an error answer closes the connection, which is this thread's part
                sent = sendNow(descriptor, frame);
            ::close(descriptor);
        }
        // Queued so that deliver() runs on the hub's thread, where m_sessions may be read.
        QMetaObject::invokeMethod(
            this, [this, id, reply, frame, sent] { deliver(id, reply, frame, sent); }, Qt::QueuedConnection);
    });
}

void ConnectionHub::deliver(quint64 id, const Reply &reply, const QByteArray &frame, qsizetype sent)
{
    if (Session *session = m_sessions.value(id)) // gone when the peer left meanwhile
        session->answer(reply, frame, sent);
}

void ConnectionHub::ended(quint64 id)
{
    Session *session = m_sessions.take(id);
    if (!session)
        return;
    const QHostAddress peer = session->peer();
    // The entry is dropped at zero, so the map holds only addresses that have sessions.
    if (--m_perAddress[peer] <= 0)
        m_perAddress.remove(peer);
    --*m_options.openConnections;
    // deleteLater because this runs from the session's own ended signal.
    session->deleteLater();
    startWaiting();
}

void ConnectionHub::startWaiting()
{
    const int limit = qMax(1, m_options.maxConnections);
    while (!m_waiting.empty() && m_sessions.size() < limit) {
        const qintptr descriptor = m_waiting.front();
        m_waiting.pop_front();
        start(descriptor);
    }
    // Resumes only once the queue is empty and a slot is free. After shutDown() isListening() is
    // false, so accepting stays paused.
    if (m_waiting.empty() && m_sessions.size() < limit && isListening())
        resumeAccepting();
}

} // namespace appserver
