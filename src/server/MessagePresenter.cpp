/*
 * Holds one program-wide presenter behind a mutex, starting with a logging one. Both message calls
 * go through runOnGuiThread, so a worker thread waits while the GUI thread talks to the presenter.
 */
#include "server/MessagePresenter.h"

#include "server/GuiThread.h"

#include <QMutex>
#include <QMutexLocker>
#include <QtDebug>

namespace {

// A program without a screen (tools, tests that forgot to install one) still loses no message.
class LogPresenter final : public MessagePresenter
{
public:
    int ask(const Message &message) override
    {
        qWarning().noquote() << message.text;
        // Answers as if the focus button had been pressed. For example, a focus of No returns mrNo
        // (7) without asking anyone.
        return modalResultOf(message.focus);
    }
    void showPlain(const QString &text) override { qWarning().noquote() << text; }
};

QMutex presenterLock;
std::shared_ptr<MessagePresenter> &installed()
{
    // The presenter is a function-local static, so the default logging presenter is built on first
    // use.
    static std::shared_ptr<MessagePresenter> presenter = std::make_shared<LogPresenter>();
    return presenter;
}

} // namespace

// None, and any combination of flags that is not a single listed button, falls through to mrNone
// (0).
int modalResultOf(MessageButton button)
{
    switch (button) {
    case MessageButton::Yes: return mrYes;
    case MessageButton::No: return mrNo;
    case MessageButton::OK: return mrOk;
    case MessageButton::Cancel: return mrCancel;
    case MessageButton::Abort: return mrAbort;
    case MessageButton::Retry: return mrRetry;
    case MessageButton::Ignore: return mrIgnore;
    case MessageButton::All: return mrAll;
    case MessageButton::NoToAll: return mrNoToAll;
    case MessageButton::YesToAll: return mrYesToAll;
    case MessageButton::Help: return mrHelp;
    case MessageButton::Close: return mrClose;
    case MessageButton::None: break;
    }
    return mrNone;
}

std::shared_ptr<MessagePresenter> setMessagePresenter(std::shared_ptr<MessagePresenter> presenter)
{
    // A null argument restores the logging presenter, so installed() never holds null and
    // messagePresenter() can always be dereferenced.
    if (!presenter)
        presenter = std::make_shared<LogPresenter>();
    QMutexLocker lock(&presenterLock);
    // After the swap, `presenter` holds the previous presenter, which is what the function
    // returns.
    std::swap(installed(), presenter);
    return presenter;
}

std::shared_ptr<MessagePresenter> messagePresenter()
{
    QMutexLocker lock(&presenterLock);
    return installed();
}

int MesajGoster(const QString &text, MessageKind kind, MessageButtons buttons, MessageButton focus, int helpContext)
{
    return MesajGoster(Message{text, kind, buttons, focus, helpContext});
}

int MesajGoster(const Message &message)
{
    int result = mrNone;
    // The lambda captures by reference because runOnGuiThread returns only after the work has run
    // or been dropped. If it is dropped at shutdown, result stays mrNone.
    runOnGuiThread([&] { result = messagePresenter()->ask(message); });
    return result;
}

void ShowMessage(const QString &text)
{
    runOnGuiThread([&] { messagePresenter()->showPlain(text); });
}
