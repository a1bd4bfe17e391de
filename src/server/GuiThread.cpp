#include "server/GuiThread.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QMutex>
#include <QSemaphore>
#include <QThread>
#include <exception>
#include <memory>

namespace {

// One call handed to the GUI thread. The caller may give up on it while the application object is
// being destroyed, since no event will run then; the GUI side then leaves the work undone.
struct GuiCall {
    std::function<void()> work;
    std::exception_ptr failure;
    QSemaphore done;
    QMutex lock;
    bool started = false;
    bool abandoned = false;

    void runOnGui()
    {
        {
            QMutexLocker locker(&lock);
            if (abandoned)
                return;
            started = true;
        }
        // An exception must not unwind through the GUI thread's event dispatch: carry it back instead.
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
        done.release();
    }

    // Waits for the GUI thread; false when the application closed before the work began.
    bool await()
    {
        while (!done.tryAcquire(1, 20)) {
            QMutexLocker locker(&lock);
            if (!started && QCoreApplication::closingDown()) {
                abandoned = true;
                return false;
            }
        }
        return true;
    }
};

} // namespace

bool onGuiThread()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return !app || QThread::currentThread() == app->thread();
}

void runOnGuiThread(const std::function<void()> &work)
{
    // While the application object is destroyed there is no window left to update, and a worker
    // must not touch one.
    if (QCoreApplication::closingDown())
        return;
    if (onGuiThread()) {
        work();
        return;
    }
    auto call = std::make_shared<GuiCall>();
    call->work = work;
    const bool posted = QMetaObject::invokeMethod(QCoreApplication::instance(), [call] { call->runOnGui(); },
                                                  Qt::QueuedConnection);
    if (!posted || !call->await())
        return;
    if (call->failure)
        std::rethrow_exception(call->failure);
}
