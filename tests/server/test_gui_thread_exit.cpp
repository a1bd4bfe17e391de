#include "server/GuiThread.h"

#include <QCoreApplication>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <atomic>
#include <cstdio>

// A worker that asks the GUI thread for something while the program ends must not keep it from
// ending: destroying the application object waits for the workers, and no event runs any more.
// Two workers: one already waiting when the end begins, one asking after it has begun.
// CTest's time-out catches the hang this guards against.
int main(int argc, char **argv)
{
    std::atomic<int> ran{0};
    {
        QCoreApplication app(argc, argv);
        QSemaphore asking;
        QThreadPool::globalInstance()->start([&] {
            asking.release();
            runOnGuiThread([&] { ++ran; });
        });
        QThreadPool::globalInstance()->start([&] {
            asking.release();
            QThread::msleep(300);
            runOnGuiThread([&] { ++ran; });
        });
        asking.acquire(2);
        QThread::msleep(100);
    }
    if (ran != 0) {
        std::fprintf(stderr, "work ran after the application object was gone\n");
        return 1;
    }
    return 0;
}
