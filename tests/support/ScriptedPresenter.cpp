/*
 * Test double for the message presenter. Both ask and showPlain go through record, which logs the
 * message with the calling thread, takes the oldest scripted answer or else the focus button's
 * modal result, and then runs the show hook. One mutex guards the log, the answer queue and the
 * hook, so messages may arrive from worker threads while the test reads shown, texts or count.
 * PresenterScope installs a presenter and restores the previous one when it is destroyed.
 */
#include "tests/support/ScriptedPresenter.h"

#include <QMutexLocker>

int ScriptedPresenter::ask(const Message &message)
{
    return record(Shown{message, false, QThread::currentThread()});
}

void ScriptedPresenter::showPlain(const QString &text)
{
    record(Shown{Message{text, MessageKind::Plain, MessageButton::OK, MessageButton::OK, 0}, true,
                 QThread::currentThread()});
}

int ScriptedPresenter::record(Shown shown)
{
    // The default answer is worked out before locking; a value queued by answerNext replaces it,
    // first queued first used.
    int answer = modalResultOf(shown.message.focus);
    std::function<void(const Shown &)> hook;
    {
        QMutexLocker lock(&m_lock);
        m_shown.append(shown);
        if (!m_answers.isEmpty())
            answer = m_answers.takeFirst();
        // The hook is copied under the lock and called after the lock is released, so a hook may
        // call answerNext, shown or count without deadlocking on the non-recursive mutex.
        hook = m_hook;
    }
    if (hook)
        hook(shown);
    return answer;
}

void ScriptedPresenter::answerNext(int modalResult)
{
    QMutexLocker lock(&m_lock);
    m_answers.append(modalResult);
}

void ScriptedPresenter::onShow(std::function<void(const Shown &)> hook)
{
    QMutexLocker lock(&m_lock);
    m_hook = std::move(hook);
}

QList<ScriptedPresenter::Shown> ScriptedPresenter::shown() const
{
    QMutexLocker lock(&m_lock);
    return m_shown;
}

QStringList ScriptedPresenter::texts() const
{
    QMutexLocker lock(&m_lock);
    QStringList texts;
    for (const Shown &s : m_shown)
        texts.append(s.message.text);
    return texts;
}

qsizetype ScriptedPresenter::count() const
{
    QMutexLocker lock(&m_lock);
    return m_shown.size();
}

void ScriptedPresenter::clear()
{
    QMutexLocker lock(&m_lock);
    // The log and the queued answers are cleared, but the hook stays installed.
    m_shown.clear();
    m_answers.clear();
}

PresenterScope::PresenterScope(std::shared_ptr<MessagePresenter> presenter)
    : m_previous(setMessagePresenter(std::move(presenter)))
{
}

PresenterScope::~PresenterScope()
{
    // setMessagePresenter returned the presenter this scope replaced, and it is handed back here.
    setMessagePresenter(std::move(m_previous));
}
