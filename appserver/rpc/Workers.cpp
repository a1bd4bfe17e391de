/*
 * Runs posted jobs on a fixed set of threads that wait on one condition variable for a shared
 * queue. The destructor sets m_stopping, drops the queued jobs, wakes all threads and joins them.
 */
#include "appserver/rpc/Workers.h"

#include <QtGlobal>

#include <pthread.h>

namespace appserver {

Workers::Workers(int count)
{
    // A count of 0 or below still starts one thread.
    for (int i = 0; i < qMax(1, count); ++i)
        m_threads.emplace_back([this] { work(); });
}

Workers::~Workers()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
        m_jobs.clear();
    }
    m_wake.notify_all();
    for (std::thread &thread : m_threads)
        thread.join();
}

void Workers::post(std::function<void()> job)
{
    {
        std::lock_guard lock(m_mutex);
        // Jobs posted after stopping begins are dropped without notice.
        if (m_stopping)
            return;
        m_jobs.push_back(std::move(job));
    }
    m_wake.notify_one();
}

void Workers::work()
{
    pthread_setname_np(pthread_self(), "rpc-worker");
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(m_mutex);
            // The predicate guards against spurious wakeups and wakeups missed before the wait
            // began.
            m_wake.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
            if (m_stopping)
                return;
            job = std::move(m_jobs.front());
            m_jobs.pop_front();
        }
        // Runs outside the lock, so other workers keep taking jobs meanwhile.
        job();
    }
}

} // namespace appserver
