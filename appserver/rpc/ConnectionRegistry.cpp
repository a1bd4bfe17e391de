/*
 * Tracks the descriptors that sessions serve, behind a mutex. A closed flag makes add() refuse
 * once shutDownAll() has run.
 */
#include "appserver/rpc/ConnectionRegistry.h"

#include <sys/socket.h>

namespace appserver {

bool ConnectionRegistry::add(int descriptor)
{
    QMutexLocker locker(&m_mutex);
    if (m_closed)
        return false;
    m_descriptors.insert(descriptor);
    return true;
}

void ConnectionRegistry::remove(int descriptor)
{
    QMutexLocker locker(&m_mutex);
    m_descriptors.remove(descriptor);
}

void ConnectionRegistry::shutDownAll()
{
    QMutexLocker locker(&m_mutex);
    m_closed = true;
    // shutdown rather than close: the descriptors stay open and are still closed by their
    // sessions.
    for (const int descriptor : std::as_const(m_descriptors))
        ::shutdown(descriptor, SHUT_RDWR);
}

} // namespace appserver
