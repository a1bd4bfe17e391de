#pragma once

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <functional>

// Runs `act` once, right after the first window of type T is shown (a nested modal dialog),
// from the event loop that dialog runs.
template <class T>
class WhenShown final : public QObject
{
public:
    explicit WhenShown(std::function<void(T *)> act)
        : m_act(std::move(act))
    {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && !m_done) {
            if (auto *dialog = qobject_cast<T *>(watched)) {
                m_done = true;
                QPointer<T> guard(dialog);
                QTimer::singleShot(0, this, [this, guard] {
                    if (guard)
                        m_act(guard);
                });
            }
        }
        return false;
    }

private:
    std::function<void(T *)> m_act;
    bool m_done = false;
};
