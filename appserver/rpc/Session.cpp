#include "appserver/rpc/Session.h"

#include "appserver/rpc/CallMetrics.h"
#include "appserver/rpc/Dispatch.h"
#include "wire/Frame.h"
#include "wire/Rpc.h"

#include <QHostAddress>
#include <QLoggingCategory>

#include <cerrno>
#include <limits>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcSession, "tolvar.rpc.session", QtInfoMsg)

namespace appserver {

namespace {

// After an error answer the peer gets this long to stop sending before the socket closes.
constexpr int LingerMs = 2000;
constexpr qint64 LingerBytes = 1024 * 1024;
constexpr qsizetype ChunkSize = 16 * 1024;

int remainingMs(const QDeadlineTimer &deadline)
{
    const qint64 ms = deadline.remainingTime();
    return ms < 0 ? -1 : int(qMin<qint64>(ms, std::numeric_limits<int>::max()));
}

// False when the deadline passed first.
bool waitFor(int descriptor, short events, const QDeadlineTimer &deadline)
{
    pollfd watched{descriptor, events, 0};
    for (;;) {
        const int ready = ::poll(&watched, 1, remainingMs(deadline));
        if (ready > 0)
            return true;
        if (ready == 0 || errno != EINTR)
            return false;
    }
}

enum class Received { Data, End, Timeout };

// Reads what is there, waiting for it until the deadline; End covers the peer's close and errors.
Received receive(int descriptor, char *buffer, qsizetype size, qsizetype *got, const QDeadlineTimer &deadline)
{
    for (;;) {
        const ssize_t n = ::recv(descriptor, buffer, size_t(size), MSG_DONTWAIT);
        if (n > 0) {
            *got = n;
            return Received::Data;
        }
        if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR))
            return Received::End;
        if (errno == EINTR)
            continue;
        if (!waitFor(descriptor, POLLIN, deadline))
            return Received::Timeout;
    }
}

QString peerAddress(int descriptor)
{
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    if (::getpeername(descriptor, reinterpret_cast<sockaddr *>(&address), &size) != 0)
        return {};
    QHostAddress host(reinterpret_cast<const sockaddr *>(&address));
    return host.toString();
}

} // namespace

Session::Session(int descriptor, const MethodTable &methods, const RpcServerOptions &options)
    : m_descriptor(descriptor)
    , m_methods(methods)
    , m_options(options)
{
}

QDeadlineTimer Session::idleDeadline() const
{
    return m_options.idleTimeoutMs > 0 ? QDeadlineTimer(m_options.idleTimeoutMs)
                                       : QDeadlineTimer(QDeadlineTimer::Forever);
}

void Session::serve()
{
    const int on = 1;
    ::setsockopt(m_descriptor, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    wire::FrameReader reader(m_options.limits);
    const OpenConnection counted(m_options.metrics.get());
    CallContext context{.peer = peerAddress(m_descriptor), .gate = m_options.gate.get(), .metrics = m_options.metrics.get()};
    for (;;) {
        QByteArray body;
        switch (readFrame(reader, &body)) {
        case Read::Closed:
            return;
        case Read::Bad:
            qCDebug(lcSession) << "bad frame:" << reader.error();
            answerAndClose(wire::encodeError(QJsonValue::Null, wire::ParseError, reader.error()));
            return;
        case Read::Frame:
            break;
        }
        context.workstation = reader.header("Workstation");
        const Reply reply = dispatchRequest(m_methods, body, context);
        if (!reply.ok) {
            answerAndClose(reply.body);
            return;
        }
        if (!send(reply.body))
            return;
    }
}

// The deadline covers the whole frame, so a peer trickling a byte at a time is dropped too.
Session::Read Session::readFrame(wire::FrameReader &reader, QByteArray *body) const
{
    const QDeadlineTimer deadline = idleDeadline();
    char buffer[ChunkSize];
    for (;;) {
        switch (reader.next(body)) {
        case wire::FrameReader::Status::Frame:
            return Read::Frame;
        case wire::FrameReader::Status::Error:
            return Read::Bad;
        case wire::FrameReader::Status::NeedMore:
            break;
        }
        qsizetype got = 0;
        const Received received = receive(m_descriptor, buffer, ChunkSize, &got, deadline);
        if (received != Received::Data) {
            if (reader.pending() > 0 || received == Received::Timeout)
                qCDebug(lcSession) << "connection dropped:" << (received == Received::Timeout ? "silent too long" : "peer left")
                                   << reader.pending() << "bytes pending";
            return Read::Closed;
        }
        reader.append(buffer, got);
    }
}

// The timeout applies to each step of progress: a peer that stops reading is dropped.
bool Session::send(const QByteArray &body) const
{
    const QByteArray frame = wire::encodeFrame(body);
    qsizetype sent = 0;
    while (sent < frame.size()) {
        const ssize_t n = ::send(m_descriptor, frame.constData() + sent, size_t(frame.size() - sent),
                                 MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0) {
            sent += n;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK) || !waitFor(m_descriptor, POLLOUT, idleDeadline()))
            return false;
    }
    return true;
}

// Closing a socket that still has unread input resets the connection, and on some systems the
// reset makes the peer discard our answer unread. So: answer, stop sending, drain the input a
// short while, close.
void Session::answerAndClose(const QByteArray &body) const
{
    if (!send(body))
        return;
    ::shutdown(m_descriptor, SHUT_WR);
    const int lingerMs = m_options.idleTimeoutMs > 0 ? qMin(LingerMs, m_options.idleTimeoutMs) : LingerMs;
    const QDeadlineTimer deadline(lingerMs);
    char buffer[ChunkSize];
    qsizetype got = 0;
    for (qint64 drained = 0; drained < LingerBytes; drained += got) {
        if (receive(m_descriptor, buffer, ChunkSize, &got, deadline) != Received::Data)
            return;
    }
}

} // namespace appserver
