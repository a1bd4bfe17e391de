/*
 * Manages one client connection to the application server. open validates the port, builds a plain
 * or TLS socket, and starts a fresh frame reader. call writes one framed request and then reads
 * frames until one arrives or the single call deadline runs out. Every transport failure goes
 * through failOpen or failCall, which abort the socket before throwing, so a failed connection
 * never stays half open.
 */
#include "server/Connection.h"

#include "platform/Endpoints.h"
#include "platform/Identity.h"
#include "server/BaglantiHatasi.h"
#include "server/ServerTls.h"

#include <QDeadlineTimer>
#include <QSslSocket>
#include <QThread>
#include <stdexcept>

namespace {

[[noreturn]] void raise(const QString &text)
{
    throw std::runtime_error(text.toStdString());
}

} // namespace

// Host and port come from the platform settings; the other parameters are fixed defaults that
// setParam can change.
Connection::Connection()
    : m_connectionName(QStringLiteral("DataSnapCONNECTION"))
    , m_driverName(QStringLiteral("DataSnap"))
    , m_params{
          {QStringLiteral("DriverUnit"), QStringLiteral("Data.DBXDataSnap")},
          {QStringLiteral("CommunicationProtocol"), QStringLiteral("tcp/ip")},
          {QStringLiteral("HostName"), platform::serverHost()},
          {QStringLiteral("Port"), platform::serverPort()},
          {QStringLiteral("DatasnapContext"), QStringLiteral("datasnap/")},
          {QStringLiteral("Filters"), QStringLiteral("{}")},
          {QStringLiteral("DSProxyPort"), QStringLiteral("8090")},
      }
{
}

Connection::~Connection()
{
    close();
}

QString Connection::param(const QString &name) const
{
    // A linear search returns the first match; an unknown name gives an empty string.
    for (const auto &[key, value] : m_params) {
        if (key == name)
            return value;
    }
    return {};
}

void Connection::setParam(const QString &name, const QString &value)
{
    // Only the first entry with that name is updated. Because new names are appended only when
    // absent, setParam itself never creates duplicates.
    for (auto &entry : m_params) {
        if (entry.first == name) {
            entry.second = value;
            return;
        }
    }
    m_params.append({name, value});
}

void Connection::open()
{
    // Closing first lets open be called again on an open connection, replacing the old socket and
    // reader.
    close();
    bool ok = false;
    const uint port = param(QStringLiteral("Port")).trimmed().toUInt(&ok);
    // For example, " 8080 " trims to 8080 and passes, while "0", "70000" and "abc" are all
    // rejected before any socket is made.
    if (!ok || port == 0 || port > 65535)
        raise(QStringLiteral("Invalid port \"%1\"").arg(param(QStringLiteral("Port"))));

    const QString host = param(QStringLiteral("HostName")).trimmed();
    const ServerTls tls = ServerTls::of(*this);
    m_socket = tls.enabled ? openEncrypted(host, quint16(port), tls) : openPlain(host, quint16(port));
    // A fresh reader ensures that bytes left over from an earlier socket never join the new
    // stream.
    m_reader = std::make_unique<wire::FrameReader>();
    // The server scopes every call by this machine. Asking the system (on Windows a management
    // query) once per connection is enough; copies made for background calls inherit the answer.
    if (m_workstation.isEmpty())
        m_workstation = BilgisayarIdAl().toUtf8();
}

std::unique_ptr<QTcpSocket> Connection::openPlain(const QString &host, quint16 port) const
{
    auto socket = std::make_unique<QTcpSocket>();
    socket->connectToHost(host, port);
    if (!socket->waitForConnected(m_connectTimeoutMs))
        failOpen(*socket);
    return socket;
}

// The handshake counts against the connect timeout. A server that cannot prove its name is
// refused before a single request goes out.
std::unique_ptr<QTcpSocket> Connection::openEncrypted(const QString &host, quint16 port, const ServerTls &tls) const
{
    auto socket = std::make_unique<QSslSocket>();
    socket->setSslConfiguration(clientTlsConfiguration(tls));
    socket->setPeerVerifyName(host);
    // The connect wait and the TLS handshake share one deadline. For example, with 5000 ms, a
    // connect that takes 1200 ms leaves 3800 ms for the handshake.
    const QDeadlineTimer deadline(m_connectTimeoutMs);
    socket->connectToHostEncrypted(host, port);
    if (!socket->waitForConnected(int(deadline.remainingTime())))
        failOpen(*socket);
    // qMax keeps the wait at 1 ms or more even when the connect used up the whole deadline.
    if (!socket->waitForEncrypted(int(qMax<qint64>(1, deadline.remainingTime())))) {
        const QList<QSslError> errors = socket->sslHandshakeErrors();
        // With no certificate errors, the handshake failed for a socket reason (a timeout or a
        // closed peer), which is reported like a connect failure.
        if (errors.isEmpty())
            failOpen(*socket);
        QStringList texts;
        for (const QSslError &error : errors)
            texts.append(error.errorString());
        socket->abort();
        throw BaglantiHatasi(BaglantiHatasi::Tur::Dogrulanamadi,
                             QStringLiteral("The server's certificate was refused: %1").arg(texts.join(QStringLiteral("; "))));
    }
    return socket;
}

void Connection::failOpen(QTcpSocket &socket)
{
    // The error is captured before abort, because abort resets the socket's error state.
    const BaglantiHatasi error(BaglantiHatasi::turu(socket.error()), socket.errorString());
    socket.abort();
    throw error;
}

void Connection::close()
{
    m_reader.reset();
    if (!m_socket)
        return;
    // The socket is aborted and freed directly only on its own thread.
    if (m_socket->thread() == QThread::currentThread()) {
        m_socket->abort();
        m_socket.reset();
    } else {
        // A socket may only be touched by its own thread; let that thread dispose of it.
        m_socket.release()->deleteLater();
    }
}

bool Connection::connected() const
{
    return m_socket && m_socket->state() == QAbstractSocket::ConnectedState;
}

std::unique_ptr<Connection> Connection::CloneConnection() const
{
    auto copy = std::make_unique<Connection>();
    copy->m_connectionName = m_connectionName;
    copy->m_driverName = m_driverName;
    copy->m_loginPrompt = m_loginPrompt;
    copy->m_params = m_params;
    copy->m_connectTimeoutMs = m_connectTimeoutMs;
    copy->m_callTimeoutMs = m_callTimeoutMs;
    // The workstation identifier is copied so the copy need not ask the system again. m_nextId is
    // not copied, so the copy's request ids start at 1 again.
    copy->m_workstation = m_workstation;
    return copy;
}

Answer Connection::call(const QString &method, const wire::JsonTexts &params)
{
    if (!connected())
        raise(QStringLiteral("The connection to the server is not open"));
    // The socket must be used by the thread that opened it, so a call from another thread is
    // refused before anything is written.
    if (m_socket->thread() != QThread::currentThread())
        raise(QStringLiteral("The connection was opened on another thread"));

    // Ids keep rising across reopens of the same connection. They let Answer::read match the frame
    // to this request.
    const qint64 id = m_nextId++;
    m_socket->write(wire::encodeFrame(wire::encodeRequest(id, method, params), m_workstation));
    const QDeadlineTimer deadline(m_callTimeoutMs);
    // The write wait and readFrame share one deadline, so the whole call is bounded by
    // m_callTimeoutMs. For example, if a write takes 5 s out of 60 s, the read gets the remaining
    // 55 s.
    while (m_socket->bytesToWrite() > 0) {
        if (!m_socket->waitForBytesWritten(int(deadline.remainingTime())))
            failCall(m_socket->error() == QAbstractSocket::SocketTimeoutError
                         ? BaglantiHatasi(BaglantiHatasi::Tur::ZamanAsimi,
                                          QStringLiteral("The server did not take the request within %1 ms")
                                              .arg(m_callTimeoutMs))
                         : socketHatasi());
    }
    return Answer::read(readFrame(deadline), id);
}

QByteArray Connection::readFrame(const QDeadlineTimer &deadline)
{
    QByteArray body;
    for (;;) {
        // Bytes already buffered from an earlier wait are parsed before blocking again, so a frame
        // that has already arrived is not left waiting.
        m_reader->append(m_socket->readAll());
        switch (m_reader->next(&body)) {
        case wire::FrameReader::Status::Frame:
            return body;
        // failCall never returns, so this case cannot fall through into NeedMore.
        case wire::FrameReader::Status::Error:
            failCall(BaglantiHatasi(BaglantiHatasi::Tur::OkunamayanCevap,
                                    QStringLiteral("Unreadable answer from the server: %1").arg(m_reader->error())));
        case wire::FrameReader::Status::NeedMore:
            break;
        }
        if (!m_socket->waitForReadyRead(int(deadline.remainingTime()))) {
            // Checking the deadline as well reports an exhausted time budget as a time-out, even
            // when the socket's own error code says something else.
            if (m_socket->error() == QAbstractSocket::SocketTimeoutError || deadline.hasExpired())
                failCall(BaglantiHatasi(BaglantiHatasi::Tur::ZamanAsimi,
                                        QStringLiteral("No answer from the server within %1 ms").arg(m_callTimeoutMs)));
            // Any other failed wait, such as the peer closing the connection, is thrown with the
            // socket's own error text.
            failCall(socketHatasi());
        }
    }
}

BaglantiHatasi Connection::socketHatasi() const
{
    return BaglantiHatasi(BaglantiHatasi::turu(m_socket->error()), m_socket->errorString());
}

void Connection::failCall(const BaglantiHatasi &why)
{
    // The stream may still carry the late answer; never let a later call read it as its own.
    close();
    throw why;
}
