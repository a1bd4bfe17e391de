#include "server/GuiThread.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <atomic>
#include <cstdio>

namespace {

// Takes the first call a worker hands the GUI thread out of the queue unrun, as an ending program
// would, and says that it has come: the worker is then waiting for it.
class FirstCallTaken : public QObject
{
public:
    QEventLoop arrived;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::MetaCall)
            return false;
        arrived.quit();
        return true;
    }
};

} // namespace

// A worker that asks the GUI thread for something while the program ends must not keep it from
// ending: destroying the application object waits for the workers, and no event runs any more.
// Two workers: one already waiting when the end begins, one asking after it has begun.
// CTest's time-out catches the hang this guards against.
int main(int argc, char **argv)
{
    std::atomic<int> ran{0};
    {
        QCoreApplication app(argc, argv);
        FirstCallTaken taken;
        app.installEventFilter(&taken);
        QThreadPool::globalInstance()->start([&] { runOnGuiThread([&] { ++ran; }); });
        taken.arrived.exec();
        app.removeEventFilter(&taken);

        QSemaphore started;
        QThreadPool::globalInstance()->start([&] {
            started.release();
            while (!QCoreApplication::closingDown())
                QThread::yieldCurrentThread();
            runOnGuiThread([&] { ++ran; });
        });
        started.acquire();
    }
    if (ran != 0) {
        std::fprintf(stderr, "work ran after the application object was gone\n");
        return 1;
    }
    return 0;
}
