#include "appserver/rpc/Session.h"

#include "appserver/rpc/ConnectionRegistry.h"
#include "appserver/rpc/Dispatch.h"
#include "wire/Frame.h"
#include "wire/Rpc.h"

#include <QDeadlineTimer>
#include <QLoggingCategory>
#include <QTcpSocket>

#include <sys/socket.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcSession, "tolvar.rpc.session", QtInfoMsg)

namespace appserver {

namespace {

// After an error answer the peer gets this long to stop sending before the socket closes.
constexpr int LingerMs = 2000;
constexpr qint64 LingerBytes = 1024 * 1024;

int remainingMs(const QDeadlineTimer &deadline)
{
    const qint64 ms = deadline.remainingTime();
    return ms < 0 ? -1 : int(qMin<qint64>(ms, std::numeric_limits<int>::max()));
}

QDeadlineTimer deadlineIn(int ms)
{
    return ms > 0 ? QDeadlineTimer(ms) : QDeadlineTimer(QDeadlineTimer::Forever);
}

} // namespace

Session::Session(qintptr descriptor, std::shared_ptr<const MethodTable> methods, const RpcServerOptions &options,
                 ConnectionRegistry &registry, std::function<void()> ended)
    : m_descriptor(descriptor)
    , m_methods(std::move(methods))
    , m_options(options)
    , m_registry(registry)
    , m_ended(std::move(ended))
{
}

void Session::run()
{
    {
        QTcpSocket socket;
        const bool adopted = socket.setSocketDescriptor(m_descriptor);
        if (adopted) {
            socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
            serve(socket);
        } else {
            qCWarning(lcSession) << "cannot adopt accepted socket:" << socket.errorString();
        }
        m_registry.remove(m_descriptor);
        if (adopted)
            socket.abort();
        else
            ::close(int(m_descriptor));
    }
    m_ended();
}

void Session::serve(QTcpSocket &socket)
{
    wire::FrameReader reader(m_options.limits);
    for (;;) {
        QByteArray body;
        switch (readFrame(socket, reader, &body)) {
        case Read::Closed:
            return;
        case Read::Bad:
            qCDebug(lcSession) << "bad frame:" << reader.error();
            answerAndClose(socket, wire::encodeError(QJsonValue::Null, wire::ParseError, reader.error()));
            return;
        case Read::Frame:
            break;
        }
        const Reply reply = dispatchRequest(*m_methods, body);
        if (!reply.ok) {
            answerAndClose(socket, reply.body);
            return;
        }
        if (!send(socket, reply.body))
            return;
    }
}

// The deadline covers the whole frame, so a peer trickling a byte at a time is dropped too.
Session::Read Session::readFrame(QTcpSocket &socket, wire::FrameReader &reader, QByteArray *body) const
{
    const QDeadlineTimer deadline = deadlineIn(m_options.idleTimeoutMs);
    for (;;) {
        switch (reader.next(body)) {
        case wire::FrameReader::Status::Frame:
            return Read::Frame;
        case wire::FrameReader::Status::Error:
            return Read::Bad;
        case wire::FrameReader::Status::NeedMore:
            break;
        }
        if (deadline.hasExpired() || !socket.waitForReadyRead(remainingMs(deadline))) {
            if (reader.pending() > 0 || socket.error() == QAbstractSocket::SocketTimeoutError)
                qCDebug(lcSession) << "connection dropped:" << socket.errorString() << reader.pending() << "bytes pending";
            return Read::Closed;
        }
        reader.append(socket.readAll());
    }
}

bool Session::send(QTcpSocket &socket, const QByteArray &body) const
{
    if (socket.write(wire::encodeFrame(body)) < 0)
        return false;
    // The timeout applies to each step of progress: a peer that stops reading is dropped.
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(remainingMs(deadlineIn(m_options.idleTimeoutMs))))
            return false;
    }
    return true;
}

// Closing a socket that still has unread input resets the connection, and the reset can reach the
// peer before it has read our answer. So: answer, stop sending, drain the input a short while, close.
void Session::answerAndClose(QTcpSocket &socket, const QByteArray &body) const
{
    if (!send(socket, body))
        return;
    ::shutdown(int(socket.socketDescriptor()), SHUT_WR);
    const int lingerMs = m_options.idleTimeoutMs > 0 ? qMin(LingerMs, m_options.idleTimeoutMs) : LingerMs;
    const QDeadlineTimer deadline(lingerMs);
    qint64 drained = 0;
    while (drained < LingerBytes && !deadline.hasExpired() && socket.waitForReadyRead(remainingMs(deadline)))
        drained += socket.skip(LingerBytes);
}

} // namespace appserver
