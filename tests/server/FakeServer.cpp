/*
 * Runs a loopback JSON-RPC peer for the transport tests. start launches an accept thread that
 * listens and gives each new socket descriptor its own thread. Each connection thread reads
 * frames, passes every body to answer and writes back the encoded reply. answer records the
 * request under m_lock, finds the handler by the method name after wire::MethodPrefix, and turns
 * exceptions into error replies. stop raises m_stopping, which every loop polls every 20 ms, then
 * joins the accept thread before the connection threads.
 */
#include "FakeServer.h"

#include "wire/Frame.h"

#include <QMutexLocker>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

namespace {

class DescriptorServer final : public QTcpServer
{
public:
    std::vector<qintptr> pending;

protected:
    // Only the descriptor is kept. The socket is built on the connection thread that uses it,
    // since a QTcpSocket belongs to the thread that created it.
    void incomingConnection(qintptr descriptor) override { pending.push_back(descriptor); }
};

} // namespace

FakeServer::FakeServer() = default;

FakeServer::~FakeServer()
{
    stop();
}

void FakeServer::handle(const QString &name, Handler handler)
{
    m_handlers.insert(name, std::move(handler));
}

quint16 FakeServer::start(quint16 port)
{
    stop();
    m_stopping = false;
    // Shared with the accept thread, so the value stays valid whichever thread finishes first. The
    // value 1 marks "not yet known".
    auto bound = std::make_shared<std::atomic<quint16>>(quint16(1)); // 1: not yet known
    m_acceptThread = std::thread(&FakeServer::acceptLoop, this, bound, port);
    // Waits until acceptLoop has tried to listen, so the returned port already accepts
    // connections.
    while (*bound == 1)
        QThread::msleep(1);
    m_port = *bound;
    // 0 means listening failed and the accept thread has already returned; stop only joins it.
    if (m_port == 0)
        stop();
    return m_port;
}

void FakeServer::stop()
{
    m_stopping = true;
    if (m_acceptThread.joinable())
        m_acceptThread.join();
    // The accept thread is joined first, so no connection thread is added while these are joined.
    for (std::thread &t : m_connections)
        t.join();
    m_connections.clear();
}

QList<wire::Request> FakeServer::received() const
{
    QMutexLocker lock(&m_lock);
    return m_received;
}

quint16 FakeServer::closedPort()
{
    QTcpServer probe;
    // Port 0 makes the system choose a free port. Closing at once leaves a port on which nobody
    // listens.
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

void FakeServer::acceptLoop(std::shared_ptr<std::atomic<quint16>> bound, quint16 wanted)
{
    DescriptorServer server;
    const bool listening = server.listen(QHostAddress::LocalHost, wanted);
    *bound = listening ? server.serverPort() : 0;
    if (!listening)
        return;
    while (!m_stopping) {
        // The 20 ms wait bounds how late m_stopping is noticed.
        server.waitForNewConnection(20);
        for (qintptr descriptor : server.pending) {
            ++m_accepted;
            m_connections.emplace_back(&FakeServer::serve, this, descriptor);
        }
        server.pending.clear();
    }
}

void FakeServer::serve(qintptr descriptor)
{
    QTcpSocket socket;
    socket.setSocketDescriptor(descriptor);
    wire::FrameReader reader;
    while (!m_stopping && socket.state() == QAbstractSocket::ConnectedState) {
        // A timeout alone does not end the connection; only a lost connection breaks out.
        if (!socket.waitForReadyRead(20) && socket.state() != QAbstractSocket::ConnectedState)
            break;
        reader.append(socket.readAll());
        QByteArray body;
        // One read may hold several frames or part of one. The reader keeps the rest for the next
        // round.
        while (reader.next(&body) == wire::FrameReader::Status::Frame) {
            try {
                socket.write(wire::encodeFrame(answer(body)));
                socket.waitForBytesWritten(1000);
            } catch (const Drop &) {
                // A Drop closes the socket without any reply, so the client sees the connection
                // vanish mid-call.
                socket.abort();
                return;
            }
        }
    }
}

QByteArray FakeServer::answer(const QByteArray &body)
{
    QJsonValue id;
    try {
        const wire::Request request = wire::decodeRequest(body, &id);
        {
            QMutexLocker lock(&m_lock);
            m_received.append(request);
        }
        const QString prefix = QString::fromUtf16(wire::MethodPrefix);
        const auto handler = m_handlers.constFind(request.method.mid(prefix.size()));
        // A method lacking the prefix would be looked up by a shifted name, but startsWith still
        // refuses it.
        if (!request.method.startsWith(prefix) || handler == m_handlers.constEnd())
            return wire::encodeError(id, wire::MethodNotFound, QStringLiteral("Unknown method ") + request.method);
        const wire::Response response = (*handler)(request.params);
        // The out value is sent only when the handler filled it; otherwise a null pointer is
        // passed.
        return wire::encodeResult(id, response.value, response.out.isEmpty() ? nullptr : &response.out);
    } catch (const wire::RpcError &e) {
        return wire::encodeError(id, e.code(), e.message());
    } catch (const std::exception &e) {
        return wire::encodeError(id, wire::ServerError, QString::fromStdString(e.what()));
    }
}
