/*
 * Runs a Qt event loop on a std::thread of its own and moves work onto it. The constructor waits
 * on a promise until the loop exists, so m_loop is set when it returns. run() blocks on a queued
 * call and carries any exception back to the caller. The destructor queues quit() and joins.
 */
#include "appserver/rpc/EventThread.h"

#include <QEventLoop>
#include <QThread>

#include <future>
#include <pthread.h>

namespace appserver {

EventThread::EventThread(const char *name)
{
    std::promise<QEventLoop *> started;
    std::future<QEventLoop *> loop = started.get_future();
    // Capturing started by reference is sound, because the constructor waits on the future before
    // it returns.
    m_thread = std::thread([&started, name] {
        pthread_setname_np(pthread_self(), name);
        QThread::currentThread()->setObjectName(QString::fromLatin1(name));
        QEventLoop eventLoop;
        started.set_value(&eventLoop);
        eventLoop.exec();
    });
    m_loop = loop.get();
}

EventThread::~EventThread()
{
    // Queued, so quit() runs on the loop's own thread; join() then waits for exec() to return.
    QMetaObject::invokeMethod(static_cast<QEventLoop *>(m_loop), &QEventLoop::quit, Qt::QueuedConnection);
    m_thread.join();
}

void EventThread::run(const std::function<void()> &work)
{
    std::exception_ptr failure;
    // Must not be called from the loop's own thread: a blocking queued call to the current thread
    // never completes.
    QMetaObject::invokeMethod(
        m_loop,
        [&] {
            try {
                work();
            } catch (...) {
                failure = std::current_exception();
            }
        },
        Qt::BlockingQueuedConnection);
    if (failure)
        std::rethrow_exception(failure);
}

QObject *EventThread::context() const
{
    return m_loop;
}

} // namespace appserver
