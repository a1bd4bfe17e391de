/*
 * Forwards one loopback connection to a server port on its own thread and records both directions.
 * The constructor starts run and blocks on the atomic m_port until the listener has a port.
 * clientSent and serverSent first join the thread, so they hand out the full record only after the
 * client closed or the time ran out.
 */
#include "Relay.h"

#include <QDeadlineTimer>
#include <QMutexLocker>
#include <QTcpServer>
#include <QTcpSocket>

Relay::Relay(quint16 serverPort)
    : m_thread(&Relay::run, this, serverPort)
{
    // Blocks while m_port is still 0; notify_all in run wakes it.
    m_port.wait(0);
}

Relay::~Relay()
{
    finish();
}

void Relay::finish()
{
    if (m_thread.joinable())
        m_thread.join();
}

QByteArray Relay::clientSent()
{
    finish();
    QMutexLocker lock(&m_lock);
    return m_fromClient;
}

QByteArray Relay::serverSent()
{
    finish();
    QMutexLocker lock(&m_lock);
    return m_fromServer;
}

void Relay::run(quint16 serverPort)
{
    QTcpServer listener;
    listener.listen(QHostAddress::LocalHost, 0);
    m_port = listener.serverPort();
    m_port.notify_all();
    if (!listener.waitForNewConnection(10000))
        return;
    std::unique_ptr<QTcpSocket> client(listener.nextPendingConnection());
    QTcpSocket server;
    server.connectToHost(QHostAddress::LocalHost, serverPort);
    if (!server.waitForConnected(5000))
        return;

    const auto pass = [this](QTcpSocket &from, QTcpSocket &to, QByteArray &seen) {
        const QByteArray bytes = from.readAll();
        if (bytes.isEmpty())
            return;
        {
            QMutexLocker lock(&m_lock);
            seen += bytes;
        }
        to.write(bytes);
        to.waitForBytesWritten(1000);
    };
    const QDeadlineTimer deadline(10000);
    // Only the client's state ends the loop. Both sides are polled in turn, 5 ms each, so neither
    // direction waits long for the other.
    while (!deadline.hasExpired() && client->state() == QAbstractSocket::ConnectedState) {
        client->waitForReadyRead(5);
        pass(*client, server, m_fromClient);
        server.waitForReadyRead(5);
        pass(server, *client, m_fromServer);
    }
    // A last pass forwards and records bytes the client sent just before closing.
    pass(*client, server, m_fromClient);
}
