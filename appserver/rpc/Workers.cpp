#include "appserver/rpc/Workers.h"

#include "appserver/rpc/ListeningSocket.h"
#include "appserver/rpc/Session.h"

#include <QLoggingCategory>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <pthread.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcWorkers, "tolvar.rpc.workers", QtInfoMsg)

namespace appserver {

namespace {
constexpr int SpareWorkers = 2;
constexpr int RetireAfterMs = 30000;
} // namespace

Workers::Workers(ListeningSocket &socket, std::shared_ptr<const MethodTable> methods, const RpcServerOptions &options)
    : m_socket(socket)
    , m_methods(std::move(methods))
    , m_options(options)
{
    m_options.maxConnections = qMax(1, m_options.maxConnections);
    m_socket.setAcceptTimeout(RetireAfterMs);
    std::lock_guard lock(m_mutex);
    for (int i = 0; i < qMin(SpareWorkers, m_options.maxConnections); ++i)
        spawn();
}

Workers::~Workers()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_socket.shutdown();
    m_registry.shutDownAll();
    std::unique_lock lock(m_mutex);
    m_allGone.wait(lock, [this] { return m_total == 0; });
    std::list<std::thread> threads = std::move(m_threads);
    lock.unlock();
    for (std::thread &thread : threads)
        thread.join();
}

void Workers::spawn()
{
    joinRetired();
    try {
        m_threads.emplace_back([this] { work(); });
        ++m_total;
        ++m_idle;
    } catch (const std::system_error &error) {
        qCWarning(lcWorkers) << "cannot start another worker:" << error.what();
    }
}

// A retired worker has left work() and needs no lock any more, so the join is short.
void Workers::joinRetired()
{
    for (const std::thread::id id : m_retired) {
        const auto found = std::find_if(m_threads.begin(), m_threads.end(),
                                        [id](const std::thread &thread) { return thread.get_id() == id; });
        if (found != m_threads.end()) {
            found->join();
            m_threads.erase(found);
        }
    }
    m_retired.clear();
}

bool Workers::retires(int acceptError) const
{
    return m_stopping || ((acceptError == EAGAIN || acceptError == EWOULDBLOCK) && m_idle > SpareWorkers);
}

void Workers::work()
{
    pthread_setname_np(pthread_self(), "rpc-worker");
    for (;;) {
        const int descriptor = ::accept4(m_socket.descriptor(), nullptr, nullptr, SOCK_CLOEXEC);
        const int acceptError = errno;
        std::unique_lock lock(m_mutex);
        if (descriptor < 0) {
            if (retires(acceptError)) {
                m_retired.push_back(std::this_thread::get_id());
                --m_idle;
                if (--m_total == 0)
                    m_allGone.notify_all();
                return;
            }
            if (acceptError == EMFILE || acceptError == ENFILE || acceptError == ENOBUFS || acceptError == ENOMEM) {
                // Out of descriptors or memory: accept() would fail again at once, so breathe first.
                lock.unlock();
                qCWarning(lcWorkers) << "accept failed:" << strerror(acceptError);
                QThread::msleep(100);
            }
            continue;
        }
        if (--m_idle == 0 && m_total < m_options.maxConnections && !m_stopping)
            spawn();
        lock.unlock();
        serveConnection(descriptor);
        lock.lock();
        ++m_idle;
    }
}

void Workers::serveConnection(int descriptor)
{
    if (m_registry.add(descriptor)) {
        Session(descriptor, *m_methods, m_options).serve();
        m_registry.remove(descriptor); // before close: the number may be reused at once
    }
    ::close(descriptor);
}

} // namespace appserver
