/*
 * Checks the message dialog that MesajGoster, ShowMessage and buildMessageDialog produce once a
 * MessageDialogPresenter is installed for the whole run. The tests cover which key answers which
 * button, the caption and icon for each MessageKind, the Turkish button captions and default
 * button, and that detail text stays out of the message itself. MesajGoster and ShowMessage block
 * inside the box's modal loop, so whenShown arms a polling timer before such a call and acts on
 * the box from within that loop. buildMessageDialog only builds the box, so its properties are
 * read without running it.
 */
#include "server/MessagePresenter.h"
#include "widgets/MessageDialog.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

// Registered so the enums and the flag set can go into QTest data columns and be read back with
// QFETCH.
Q_DECLARE_METATYPE(MessageKind)
Q_DECLARE_METATYPE(MessageButton)
Q_DECLARE_METATYPE(MessageButtons)

class TestMessageDialog : public QObject
{
    Q_OBJECT

    std::shared_ptr<MessagePresenter> previous;

    // Acts on the message box once it is up, from inside its modal loop.
    void whenShown(std::function<void(QMessageBox *)> act)
    {
        // Parented to the test object so it is deleted with it even if no box ever shows; it polls
        // because the box does not exist yet when whenShown returns.
        auto *poll = new QTimer(this);
        connect(poll, &QTimer::timeout, this, [poll, act] {
            // Ticks before the box is up, or while it is still hidden, do nothing and the polling
            // goes on.
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            // Stopped before act runs, so a tick that fires while the key press is closing the box
            // cannot act a second time.
            poll->stop();
            // deleteLater rather than delete, because this lambda is running inside the timer's
            // own timeout signal.
            poll->deleteLater();
            act(box);
        });
        poll->start(10);
    }

    // Sorted so comparisons do not depend on the order in which the box lays out its buttons.
    static QStringList buttonTexts(const QMessageBox &box)
    {
        QStringList texts;
        for (QAbstractButton *b : box.buttons())
            texts.append(b->text());
        texts.sort();
        return texts;
    }

private slots:
    // setMessagePresenter returns the presenter it replaces; keeping it lets cleanupTestCase put
    // it back after the last test.
    void initTestCase() { previous = setMessagePresenter(std::make_shared<MessageDialogPresenter>()); }
    void cleanupTestCase() { setMessagePresenter(previous); }

    // Each row pairs the buttons, the focused button and a key with the integer MesajGoster
    // returns: Return or Enter answers the focused button, so Yes gives 6 and No gives 7.
    void keysAnswerTheDialog_data()
    {
        QTest::addColumn<MessageButtons>("buttons");
        QTest::addColumn<MessageButton>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("result");
        const MessageButtons yesNo = MessageButton::Yes | MessageButton::No;
        QTest::newRow("Enter, focus on Hayır") << yesNo << MessageButton::No << int(Qt::Key_Return) << 7;
        QTest::newRow("Enter, focus on Evet") << yesNo << MessageButton::Yes << int(Qt::Key_Return) << 6;
        QTest::newRow("Enter, focus on Tamam") << MessageButtons(MessageButton::OK) << MessageButton::OK << int(Qt::Key_Enter) << 1;
        // Escape answers Cancel, 2, when Cancel is offered; with only Yes and No it gives No's
        // result, 7, whatever has focus.
        QTest::newRow("Escape with Vazgeç") << (MessageButton::OK | MessageButton::Cancel) << MessageButton::OK
                                            << int(Qt::Key_Escape) << 2;
        QTest::newRow("Escape with Evet/Hayır") << yesNo << MessageButton::Yes << int(Qt::Key_Escape) << 7;
    }

    void keysAnswerTheDialog()
    {
        QFETCH(MessageButtons, buttons);
        QFETCH(MessageButton, focus);
        QFETCH(int, key);
        QFETCH(int, result);
        // Armed before the call, because MesajGoster does not return until the timer's key press
        // closes the box.
        whenShown([key](QMessageBox *box) { QTest::keyClick(box, Qt::Key(key)); });
        QCOMPARE(MesajGoster(u"Satırı silmek istiyor musunuz "_s, MessageKind::Question, buttons, focus), result);
    }

    void captionAndIconByKind_data()
    {
        QTest::addColumn<MessageKind>("kind");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("icon");
        QTest::newRow("warning") << MessageKind::Warning << u"Uyarı"_s << int(QMessageBox::Warning);
        QTest::newRow("error") << MessageKind::Error << u"Hata"_s << int(QMessageBox::Critical);
        QTest::newRow("information") << MessageKind::Information << u"Bilgi"_s << int(QMessageBox::Information);
        QTest::newRow("question") << MessageKind::Question << u"Soru"_s << int(QMessageBox::Question);
        // The plain kind takes its caption from the application display name set below, so this
        // row must match that value.
        QTest::newRow("plain") << MessageKind::Plain << u"Tolvar Otomotiv B2B Programı"_s << int(QMessageBox::NoIcon);
    }

    void captionAndIconByKind()
    {
        QFETCH(MessageKind, kind);
        QFETCH(QString, caption);
        QFETCH(int, icon);
        // Set on every row, although only the plain kind reads it.
        QGuiApplication::setApplicationDisplayName(u"Tolvar Otomotiv B2B Programı"_s);
        // Takes the message, kind, buttons, default button, a 0 and an optional detail text, and
        // returns the box unshown.
        const auto box = buildMessageDialog({u"Sepet Silindi !"_s, kind, MessageButton::OK, MessageButton::OK, 0}, nullptr);
        QCOMPARE(box->windowTitle(), caption);
        QCOMPARE(int(box->icon()), icon);
        QCOMPARE(box->text(), u"Sepet Silindi !"_s);
        // qt_msgbox_label is the object name QMessageBox gives its text label; the dialog must set
        // a 15-pixel font on it.
        const QLabel *label = box->findChild<QLabel *>(u"qt_msgbox_label"_s);
        QVERIFY(label);
        QCOMPARE(label->font().pixelSize(), 15);
        QVERIFY(box->detailedText().isEmpty());
        // A technical detail goes behind the message, not into it.
        const auto detailed = buildMessageDialog({u"Sunucuya bağlanılamadı."_s, kind, MessageButton::OK,
                                                  MessageButton::OK, 0, u"Connection refused"_s}, nullptr);
        QCOMPARE(detailed->text(), u"Sunucuya bağlanılamadı."_s);
        QCOMPARE(detailed->detailedText(), u"Connection refused"_s);
    }

    void turkishButtonCaptions()
    {
        const MessageButtons all = MessageButton::Yes | MessageButton::No | MessageButton::OK | MessageButton::Cancel
            | MessageButton::Abort | MessageButton::Retry | MessageButton::Ignore | MessageButton::NoToAll
            | MessageButton::YesToAll | MessageButton::Help;
        // All ten buttons at once: each must carry its own caption, and the default must be the
        // one asked for, Retry.
        const auto box = buildMessageDialog({u"?"_s, MessageKind::Question, all, MessageButton::Retry, 0}, nullptr);
        QStringList expected{u"Evet"_s, u"Hayır"_s, u"Tamam"_s, u"Vazgeç"_s, u"İptal"_s, u"Tekrar"_s,
                             u"Atla"_s, u"Tümüne Hayır"_s, u"Tümüne Evet"_s, u"Yardım"_s};
        expected.sort();
        QCOMPARE(buttonTexts(*box), expected);
        QCOMPARE(box->defaultButton()->text(), u"Tekrar"_s);

        // A default of Yes when only OK is offered adds no Yes button; OK stays alone.
        const auto onlyOk = buildMessageDialog({u"!"_s, MessageKind::Error, MessageButton::OK, MessageButton::Yes, 0}, nullptr);
        QCOMPARE(buttonTexts(*onlyOk), QStringList{u"Tamam"_s});
    }

    void plainMessageBox()
    {
        QString shownText;
        whenShown([&](QMessageBox *box) {
            shownText = box->text();
            QTest::keyClick(box, Qt::Key_Return);
        });
        // ShowMessage takes only the text; the callback records what the box shows, and Return
        // closes it so the call can return.
        ShowMessage(u"Connection refused"_s);
        QCOMPARE(shownText, u"Connection refused"_s);
    }
};

QTEST_MAIN(TestMessageDialog)
#include "test_message_dialog.moc"
