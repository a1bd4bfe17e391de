#pragma once

#include <QFlags>
#include <QString>
#include <memory>

// Kinds of the program's message dialog; the numbers are the ones callers pass around.
enum class MessageKind { Warning = 0, Error = 1, Information = 2, Question = 3, Plain = 4 };

enum class MessageButton {
    None = 0,
    Yes = 0x1,
    No = 0x2,
    OK = 0x4,
    Cancel = 0x8,
    Abort = 0x10,
    Retry = 0x20,
    Ignore = 0x40,
    All = 0x80,
    NoToAll = 0x100,
    YesToAll = 0x200,
    Help = 0x400,
    Close = 0x800,
};
Q_DECLARE_FLAGS(MessageButtons, MessageButton)
Q_DECLARE_OPERATORS_FOR_FLAGS(MessageButtons)

// Modal results of a message dialog, the standard codes callers test (6 = yes, 7 = no).
enum ModalResult {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7,
    mrClose = 8,
    mrHelp = 9,
    mrAll = 12,
    mrNoToAll = 13,
    mrYesToAll = 14,
};

int modalResultOf(MessageButton button);

struct Message {
    QString text;
    MessageKind kind = MessageKind::Information;
    MessageButtons buttons = MessageButton::OK;
    MessageButton focus = MessageButton::OK;
    int helpContext = 0;
    QString detail{}; // technical text behind the message, shown on request
};

// Shows messages and questions to the user. The program installs the real dialog; tests install a
// scripted one. Both are only ever called on the GUI thread.
class MessagePresenter
{
public:
    virtual ~MessagePresenter() = default;
    // The program's message dialog; returns the modal result of the button pressed.
    virtual int ask(const Message &message) = 0;
    // The platform's plain message box with one OK button.
    virtual void showPlain(const QString &text) = 0;
};

// Installs `presenter` for the whole program and returns the one it replaces. With none installed,
// messages go to the warning log and questions are answered with their focus button.
std::shared_ptr<MessagePresenter> setMessagePresenter(std::shared_ptr<MessagePresenter> presenter);
std::shared_ptr<MessagePresenter> messagePresenter();

// Both may be called from any thread; a worker waits while the GUI thread shows the message.
int MesajGoster(const QString &text, MessageKind kind, MessageButtons buttons, MessageButton focus, int helpContext = 0);
void ShowMessage(const QString &text);
int MesajGoster(const Message &message);
