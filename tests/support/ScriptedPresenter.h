#pragma once

#include "server/MessagePresenter.h"

#include <QList>
#include <QMutex>
#include <QThread>
#include <functional>

// Stands in for the message dialog in tests: records every message and answers as told.
// Without a scripted answer a question gets its focus button, as if Enter had been pressed.
class ScriptedPresenter final : public MessagePresenter
{
public:
    struct Shown {
        Message message;   // kind Plain and button OK for a plain message box
        bool plain = false;
        QThread *thread = nullptr; // the thread it was shown on
    };

    int ask(const Message &message) override;
    void showPlain(const QString &text) override;

    void answerNext(int modalResult);
    // Called with each message once it has been recorded, on the thread that shows it.
    void onShow(std::function<void(const Shown &)> hook);

    QList<Shown> shown() const;
    QStringList texts() const;
    qsizetype count() const;
    void clear();

private:
    int record(Shown shown);

    mutable QMutex m_lock;
    QList<Shown> m_shown;
    QList<int> m_answers;
    std::function<void(const Shown &)> m_hook;
};

// Installs a presenter for the lifetime of a test and puts the previous one back afterwards.
class PresenterScope
{
public:
    explicit PresenterScope(std::shared_ptr<MessagePresenter> presenter);
    ~PresenterScope();
    PresenterScope(const PresenterScope &) = delete;
    PresenterScope &operator=(const PresenterScope &) = delete;

private:
    std::shared_ptr<MessagePresenter> m_previous;
};
