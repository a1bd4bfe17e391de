#pragma once

#include <QObject>
#include <QPointer>
#include <exception>
#include <functional>
#include <memory>

// Background work with a continuation on the GUI thread:
//   ArkaPlanda([&] { ...server call... })->Await([=] { ...show the result... }, this);
// The background procedure runs on QThreadPool::globalInstance(). The continuation is queued to
// the GUI thread; with a context object it is dropped when that object is destroyed first.
// An exception of the background procedure reaches the application's error handler on the GUI
// thread right after the continuation.
class IAwait
{
public:
    virtual ~IAwait() = default;
    virtual void Await(std::function<void()> continuation, QObject *context = nullptr) = 0;
};

class TAwait final : public IAwait, public std::enable_shared_from_this<TAwait>
{
public:
    explicit TAwait(std::function<void()> async);
    void Await(std::function<void()> continuation, QObject *context = nullptr) override;

private:
    std::function<void()> FAsync;
};

std::shared_ptr<IAwait> ArkaPlanda(std::function<void()> async);

// Where errors that escape to the GUI thread end up. The default shows the error's text with
// MesajGoster (error, OK). Returns the handler it replaces.
using ErrorHandler = std::function<void(std::exception_ptr)>;
ErrorHandler setApplicationErrorHandler(ErrorHandler handler);
void reportApplicationError(std::exception_ptr error);
// The text of an error as the user should read it.
QString errorText(std::exception_ptr error);
