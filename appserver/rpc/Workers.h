#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace appserver {

// A fixed set of threads that run the method handlers. Connections never hold a worker: the
// reading and writing happen elsewhere, and a worker only gets a request once it is complete, so
// silent or slow peers cannot tie the workers up. Handlers keep per-thread state (a database
// connection each), which lives as long as its worker.
class Workers
{
public:
    explicit Workers(int count);
    // Drops the jobs not started yet, lets the running ones finish and joins every worker, their
    // thread-local clean-up (database connections) included: it must be over before the store
    // behind the methods goes away.
    ~Workers();
    Workers(const Workers &) = delete;
    Workers &operator=(const Workers &) = delete;

    void post(std::function<void()> job);

private:
    void work();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_jobs;
    bool m_stopping = false;
    std::vector<std::thread> m_threads;
};

} // namespace appserver
