/*
 * Builds and runs message boxes from a Message. The title and icon follow its kind, and each
 * requested button gets its caption from the table and a stored result value that
 * messageDialogResult reads back after the box closes. MessageDialogPresenter::ask parents the box
 * on the active modal widget or window, beeps for every kind but Plain and waits for the answer.
 * showPlain shows a bare OK box with no parent.
 */
#include "widgets/MessageDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <array>

using namespace Qt::StringLiterals;

namespace {

struct ButtonDef {
    MessageButton button;
    QMessageBox::StandardButton standard;
    const char16_t *caption; // nullptr: the platform's own caption (Close)
};

// In the order the buttons stand in the dialog.
constexpr std::array<ButtonDef, 12> Buttons{{
    {MessageButton::Yes, QMessageBox::Yes, u"Evet"},
    {MessageButton::No, QMessageBox::No, u"Hayır"},
    {MessageButton::OK, QMessageBox::Ok, u"Tamam"},
    {MessageButton::Cancel, QMessageBox::Cancel, u"Vazgeç"},
    {MessageButton::Abort, QMessageBox::Abort, u"İptal"},
    {MessageButton::Retry, QMessageBox::Retry, u"Tekrar"},
    {MessageButton::Ignore, QMessageBox::Ignore, u"Atla"},
    {MessageButton::All, QMessageBox::NoButton, u"All"},
    {MessageButton::NoToAll, QMessageBox::NoToAll, u"Tümüne Hayır"},
    {MessageButton::YesToAll, QMessageBox::YesToAll, u"Tümüne Evet"},
    {MessageButton::Help, QMessageBox::Help, u"Yardım"},
    {MessageButton::Close, QMessageBox::Close, nullptr},
}};

// Property name under which each button carries its modal result.
const char *const ResultProperty = "tolvarModalResult";

QString captionOf(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Warning: return u"Uyarı"_s;
    case MessageKind::Error: return u"Hata"_s;
    case MessageKind::Information: return u"Bilgi"_s;
    case MessageKind::Question: return u"Soru"_s;
    case MessageKind::Plain: break;
    }
    // Plain messages take the application's display name as title.
    return QGuiApplication::applicationDisplayName();
}

QMessageBox::Icon iconOf(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Warning: return QMessageBox::Warning;
    case MessageKind::Error: return QMessageBox::Critical;
    case MessageKind::Information: return QMessageBox::Information;
    case MessageKind::Question: return QMessageBox::Question;
    case MessageKind::Plain: break;
    }
    return QMessageBox::NoIcon;
}

// Escape answers like the first of cancel, no and OK that the dialog has.
MessageButton escapeOf(MessageButtons buttons)
{
    for (MessageButton b : {MessageButton::Cancel, MessageButton::No, MessageButton::OK}) {
        if (buttons.testFlag(b))
            return b;
    }
    return MessageButton::None;
}

QWidget *owner()
{
    // An open modal dialog comes first, so the box stands over it rather than over the window
    // beneath; with neither, the box has no parent.
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

} // namespace

std::unique_ptr<QMessageBox> buildMessageDialog(const Message &message, QWidget *parent)
{
    auto box = std::make_unique<QMessageBox>(parent);
    box->setWindowTitle(captionOf(message.kind));
    box->setIcon(iconOf(message.kind));
    box->setText(message.text);
    // Plain text, so any markup in the message shows as typed.
    box->setTextFormat(Qt::PlainText);
    if (!message.detail.isEmpty())
        box->setDetailedText(message.detail);
    // Finds QMessageBox's own text label by object name to enlarge it to 15 px; if no such label
    // is found the font stays as it is.
    if (auto *label = box->findChild<QLabel *>(u"qt_msgbox_label"_s)) {
        QFont font = label->font();
        font.setPixelSize(15);
        label->setFont(font);
    }

    const MessageButton escape = escapeOf(message.buttons);
    for (const ButtonDef &def : Buttons) {
        if (!message.buttons.testFlag(def.button))
            continue;
        // "All" has no standard button of its own.
        QPushButton *button = def.standard == QMessageBox::NoButton
            ? box->addButton(QString::fromUtf16(def.caption), QMessageBox::YesRole)
            : box->addButton(def.standard);
        if (def.caption)
            button->setText(QString::fromUtf16(def.caption));
        // The result rides on the button, so messageDialogResult needs no map from buttons back to
        // MessageButton values.
        button->setProperty(ResultProperty, modalResultOf(def.button));
        if (def.button == message.focus)
            box->setDefaultButton(button);
        // When escapeOf finds none of its buttons it returns None, which matches no table entry,
        // so no escape button is set.
        if (def.button == escape)
            box->setEscapeButton(button);
    }
    // The caller owns the box and reads the answer from it after exec.
    return box;
}

int messageDialogResult(const QMessageBox &box)
{
    const QAbstractButton *clicked = box.clickedButton();
    // A box closed with no button clicked answers mrCancel.
    if (!clicked)
        return mrCancel;
    return clicked->property(ResultProperty).toInt();
}

int MessageDialogPresenter::ask(const Message &message)
{
    const std::unique_ptr<QMessageBox> box = buildMessageDialog(message, owner());
    if (message.kind != MessageKind::Plain)
        QApplication::beep();
    // exec blocks until the box closes; the box is destroyed when ask returns.
    box->exec();
    return messageDialogResult(*box);
}

void MessageDialogPresenter::showPlain(const QString &text)
{
    // The plain box stands in the middle of the screen, not over a window.
    QMessageBox box(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(), text, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
