#include "appserver/rpc/Session.h"

#include "appserver/rpc/Dispatch.h"
#include "wire/Rpc.h"

#include <QLoggingCategory>
#include <QSslSocket>

#include <fcntl.h>
#include <sys/socket.h>

Q_LOGGING_CATEGORY(lcSession, "tolvar.rpc.session", QtInfoMsg)

namespace appserver {

namespace {

// After an error answer the peer gets this long to stop sending before the socket closes.
constexpr int LingerMs = 2000;
constexpr qint64 LingerBytes = 1024 * 1024;
// What the socket buffers on its own: while a request runs nothing more is read, so a peer that
// keeps sending is held back by TCP itself rather than by our memory.
constexpr qint64 ChunkSize = 64 * 1024;

} // namespace

Session::Session(QTcpSocket *socket, const QHostAddress &peer, const RpcServerOptions &options, QObject *parent)
    : QObject(parent)
    , m_socket(socket)
    , m_peer(peer)
    , m_options(options)
    , m_reader(options.limits)
{
    m_socket->setParent(this);
    m_socket->setReadBufferSize(ChunkSize);
    m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &Session::timedOut);
    connect(m_socket, &QTcpSocket::readyRead, this, &Session::readFrames);
    connect(m_socket, &QTcpSocket::bytesWritten, this, &Session::written);
    connect(m_socket, &QTcpSocket::disconnected, this, &Session::finish);
    connect(m_socket, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
        if (error != QAbstractSocket::RemoteHostClosedError)
            qCDebug(lcSession) << m_peer << "connection failed:" << m_socket->errorString();
        finish();
    });
    if (auto *tls = qobject_cast<QSslSocket *>(m_socket))
        connect(tls, &QSslSocket::encryptedBytesWritten, this, &Session::written);
    // The deadline covers the TLS handshake and the whole first frame.
    restartIdleTimer();
}

void Session::restartIdleTimer()
{
    if (m_options.idleTimeoutMs > 0)
        m_timer.start(m_options.idleTimeoutMs);
}

// The deadline covers the whole frame, so a peer trickling a byte at a time is dropped too.
void Session::readFrames()
{
    if (m_state == State::Closing) {
        drain();
        return;
    }
    while (m_state == State::Reading) {
        QByteArray body;
        switch (m_reader.next(&body)) {
        case wire::FrameReader::Status::Frame:
            m_state = State::Busy;
            m_timer.stop();
            emit request(body, m_reader.header("Workstation"));
            return;
        case wire::FrameReader::Status::Error:
            qCDebug(lcSession) << m_peer << "bad frame:" << m_reader.error();
            answerAndClose(wire::encodeFrame(wire::encodeError(QJsonValue::Null, wire::ParseError, m_reader.error())));
            return;
        case wire::FrameReader::Status::NeedMore:
            break;
        }
        const QByteArray bytes = m_socket->read(ChunkSize);
        if (bytes.isEmpty())
            return;
        m_reader.append(bytes);
    }
}

int Session::answerDescriptor() const
{
    if (qobject_cast<const QSslSocket *>(m_socket) || !allWritten())
        return -1;
    return ::fcntl(int(m_socket->socketDescriptor()), F_DUPFD_CLOEXEC, 0);
}

void Session::answer(const Reply &reply, const QByteArray &frame, qsizetype sent)
{
    if (m_state != State::Busy)
        return;
    if (!reply.ok) {
        answerAndClose(frame);
        return;
    }
    if (sent < 0) {
        finish();
        return;
    }
    m_state = State::Reading;
    if (sent < frame.size())
        send(frame.sliced(sent));
    else
        restartIdleTimer();
    readFrames(); // a request may already be waiting behind the last one
}

void Session::send(const QByteArray &frame)
{
    m_socket->write(frame);
    restartIdleTimer();
}

// Closing a socket that still has unread input resets the connection, and on some systems the
// reset makes the peer discard our answer unread. So: answer, stop sending, drain the input a
// short while, close.
void Session::answerAndClose(const QByteArray &frame)
{
    m_state = State::Closing;
    send(frame);
}

bool Session::allWritten() const
{
    const auto *tls = qobject_cast<const QSslSocket *>(m_socket);
    return m_socket->bytesToWrite() == 0 && (!tls || tls->encryptedBytesToWrite() == 0);
}

// The timeout applies to each step of progress: a peer that stops reading is dropped.
void Session::written()
{
    if (m_state == State::Ended || m_state == State::Busy || m_halfClosed)
        return;
    if (m_state == State::Reading || !allWritten()) {
        restartIdleTimer();
        return;
    }
    m_halfClosed = true;
    ::shutdown(int(m_socket->socketDescriptor()), SHUT_WR);
    m_timer.start(m_options.idleTimeoutMs > 0 ? qMin(LingerMs, m_options.idleTimeoutMs) : LingerMs);
    drain();
}

void Session::drain()
{
    while (m_state == State::Closing) {
        const QByteArray bytes = m_socket->read(ChunkSize);
        if (bytes.isEmpty())
            return;
        m_drained += bytes.size();
        if (m_drained >= LingerBytes)
            finish();
    }
}

void Session::timedOut()
{
    if (m_state == State::Reading)
        qCDebug(lcSession) << m_peer << "connection dropped: silent too long," << m_reader.pending() << "bytes pending";
    finish();
}

void Session::finish()
{
    if (m_state == State::Ended)
        return;
    m_state = State::Ended;
    m_timer.stop();
    m_socket->abort();
    emit ended();
}

} // namespace appserver
