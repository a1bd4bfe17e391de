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
    // False once shutDownAll() has run: the caller must close the connection unserved.
    bool add(int descriptor);
    void remove(int descriptor);
    // Shuts down both directions of every registered socket; the sessions then see the end of
    // the stream and finish. Later connections are refused.
    void shutDownAll();

private:
    QMutex m_mutex;
    QSet<int> m_descriptors;
    bool m_closed = false;
};

} // namespace appserver
