#pragma once

#include <functional>
#include <thread>

class QObject;

namespace appserver {

// A thread of its own that runs a Qt event loop, for objects that must keep being served while
// their owner blocks (a listener, an HTTP server). Work is handed to it with run().
class EventThread
{
public:
    explicit EventThread(const char *name);
    // Quits the loop and joins the thread. Unlike QThread::wait(), the join also waits for the
    // thread's exit clean-ups (database connections, OpenSSL's per-thread state).
    ~EventThread();
    EventThread(const EventThread &) = delete;
    EventThread &operator=(const EventThread &) = delete;

    // Runs `work` on the thread and waits for it; an exception it throws is rethrown here.
    void run(const std::function<void()> &work);
    // An object living on the thread, to queue calls to it.
    QObject *context() const;

private:
    std::thread m_thread;
    QObject *m_loop = nullptr; // lives, runs and ends on m_thread
};

} // namespace appserver
