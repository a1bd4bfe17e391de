#pragma once

#include "server/MessagePresenter.h"

#include <memory>

class QMessageBox;
class QWidget;

// The program's message dialog: caption and icon by kind, the system beep (none for plain),
// Turkish button captions, the focus button as default, the text in a 15-pixel font, centred on
// the active window. The dialog is built separately so tests can inspect it before it is shown.
std::unique_ptr<QMessageBox> buildMessageDialog(const Message &message, QWidget *owner);
// The modal result of the button that closed a dialog from buildMessageDialog.
int messageDialogResult(const QMessageBox &box);

class MessageDialogPresenter final : public MessagePresenter
{
public:
    int ask(const Message &message) override;
    void showPlain(const QString &text) override;
};
