#pragma once

#include <QByteArray>
#include <QMutex>
#include <atomic>
#include <thread>

// Sits between a client and a server on loopback for one connection and keeps a copy of the bytes
// each side sent, so a test can compare what really crossed the socket.
class Relay
{
public:
    explicit Relay(quint16 serverPort);
    ~Relay();

    quint16 port() const { return m_port; }
    // Waits until the client has closed its connection (or 10 s), then hands out what was seen.
    QByteArray clientSent();
    QByteArray serverSent();

private:
    void run(quint16 serverPort);
    void finish();

    std::atomic<quint16> m_port{0};
    std::atomic<bool> m_ready{false};
    std::thread m_thread;
    QMutex m_lock;
    QByteArray m_fromClient;
    QByteArray m_fromServer;
};
