/*
 * Runs a procedure on the global thread pool, then queues its continuation and any exception to
 * the GUI thread. It also keeps the process-wide error handler that those exceptions reach. Await
 * keeps a shared reference to the TAwait, so FAsync lives until the pool task ends.
 * setApplicationErrorHandler and reportApplicationError share currentHandler under handlerLock.
 */
#include "server/ArkaPlanda.h"

#include "server/BaglantiHatasi.h"
#include "server/MessagePresenter.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QMutex>
#include <QMutexLocker>
#include <QThreadPool>

namespace {

// A BaglantiHatasi gets its own Turkish message; anything else is shown with the text errorText
// gives.
void showError(std::exception_ptr error)
{
    try {
        if (error)
            std::rethrow_exception(error);
    } catch (const BaglantiHatasi &e) {
        baglantiHatasiGoster(e);
        return;
    } catch (...) {
    }
    MesajGoster(errorText(error), MessageKind::Error, MessageButton::OK, MessageButton::OK);
}

QMutex handlerLock;
ErrorHandler &currentHandler()
{
    // Created on first use and kept for the program's lifetime.
    static ErrorHandler handler = showError;
    return handler;
}

} // namespace

TAwait::TAwait(std::function<void()> async)
    : FAsync(std::move(async))
{
}

void TAwait::Await(std::function<void()> continuation, QObject *context)
{
    // Tells apart "no context" from "context destroyed", since guard is null in both cases.
    const bool tied = context != nullptr;
    QPointer<QObject> guard(context);
    auto self = shared_from_this();
    QThreadPool::globalInstance()->start([self, continuation = std::move(continuation), tied, guard] {
        std::exception_ptr failure;
        try {
            self->FAsync();
        } catch (...) {
            failure = std::current_exception();
        }
        QCoreApplication *app = QCoreApplication::instance();
        if (!app)
            return; // the program is ending; there is no GUI thread left to continue on
        // `guard` is only read on the GUI thread, where the context object lives.
        QMetaObject::invokeMethod(
            app,
            [continuation, tied, guard, failure] {
                if (continuation && (!tied || guard)) {
                    try {
                        continuation();
                    } catch (...) {
                        // An exception from the continuation is reported, and the background
                        // failure is still reported after it.
                        reportApplicationError(std::current_exception());
                    }
                }
                if (failure)
                    reportApplicationError(failure);
            },
            Qt::QueuedConnection);
    });
}

std::shared_ptr<IAwait> ArkaPlanda(std::function<void()> async)
{
    return std::make_shared<TAwait>(std::move(async));
}

ErrorHandler setApplicationErrorHandler(ErrorHandler handler)
{
    // A null handler puts back the default one.
    if (!handler)
        handler = showError;
    QMutexLocker lock(&handlerLock);
    std::swap(currentHandler(), handler);
    return handler;
}

void reportApplicationError(std::exception_ptr error)
{
    if (!error)
        return;
    // The handler is copied under the lock and called outside it, so a handler can call
    // setApplicationErrorHandler without blocking on handlerLock.
    ErrorHandler handler;
    {
        QMutexLocker lock(&handlerLock);
        handler = currentHandler();
    }
    handler(error);
}

QString errorText(std::exception_ptr error)
{
    try {
        if (error)
            std::rethrow_exception(error);
    } catch (const std::exception &e) {
        return QString::fromStdString(e.what());
    } catch (...) {
        return QStringLiteral("Unknown error");
    }
    // A null error gives empty text.
    return {};
}
