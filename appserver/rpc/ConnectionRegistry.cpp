#include "appserver/rpc/ConnectionRegistry.h"

#include <sys/socket.h>

namespace appserver {

void ConnectionRegistry::add(qintptr descriptor)
{
    QMutexLocker locker(&m_mutex);
    m_descriptors.insert(descriptor);
}

void ConnectionRegistry::remove(qintptr descriptor)
{
    QMutexLocker locker(&m_mutex);
    m_descriptors.remove(descriptor);
}

void ConnectionRegistry::shutdownAll()
{
    QMutexLocker locker(&m_mutex);
    for (const qintptr descriptor : std::as_const(m_descriptors))
        ::shutdown(int(descriptor), SHUT_RDWR);
}

} // namespace appserver
