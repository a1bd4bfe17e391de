#pragma once

#include <QtGlobal>
#include <atomic>
#include <thread>

// The baseline: a listener on 127.0.0.1 that, on one thread and with nothing but system calls,
// accepts a connection, reads one frame, writes the same bytes back and closes.
class BareEchoServer
{
public:
    BareEchoServer();  // throws std::runtime_error when it cannot listen
    ~BareEchoServer();
    quint16 port() const { return m_port; }

private:
    void serve();

    int m_listener = -1;
    quint16 m_port = 0;
    std::atomic<bool> m_stopping{false};
    std::thread m_thread;
};
