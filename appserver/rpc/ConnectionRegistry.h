#pragma once

#include <QMutex>
#include <QSet>

namespace appserver {

// The sockets that sessions are serving, so that stopping the server can wake every session
// blocked on its socket. A session leaves the registry before it closes its descriptor, so a
// descriptor number reused by the system is never touched.
class ConnectionRegistry
{
public:
    void add(qintptr descriptor);
    void remove(qintptr descriptor);
    // Shuts down both directions of every registered socket; the sessions then see the end of
    // the stream and finish.
    void shutdownAll();

private:
    QMutex m_mutex;
    QSet<qintptr> m_descriptors;
};

} // namespace appserver
