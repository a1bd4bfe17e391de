#pragma once

#include <QHostAddress>
#include <QString>

namespace appserver {

// A listening TCP socket made with plain system calls, so that worker threads can each block
// in accept() on it.
class ListeningSocket
{
public:
    ListeningSocket() = default;
    ListeningSocket(const ListeningSocket &) = delete;
    ListeningSocket &operator=(const ListeningSocket &) = delete;
    ~ListeningSocket();

    // Port 0 takes any free port. False with *error set when it cannot listen.
    bool open(const QHostAddress &address, quint16 port, QString *error);
    // An accept() that waits longer than this gives up, so idle workers can retire.
    void setAcceptTimeout(int ms);
    int descriptor() const { return m_descriptor; }
    quint16 port() const { return m_port; }
    // Wakes every thread blocked in accept(); they then fail.
    void shutdown();

private:
    int m_descriptor = -1;
    quint16 m_port = 0;
};

} // namespace appserver
