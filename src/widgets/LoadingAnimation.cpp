/*
 * A label that shows its frames in turn every 80 ms, its timer running only while it is shown.
 */
#include "widgets/LoadingAnimation.h"

#include "widgets/Artwork.h"

LoadingAnimation::LoadingAnimation(const QString &name, QWidget *parent)
    : QLabel(parent)
    , m_frames(artwork::yukleniyorKareleri())
{
    setObjectName(name);
    setFixedSize(28, 27);
    setPixmap(m_frames.value(0));
    m_timer.setInterval(80);
    connect(&m_timer, &QTimer::timeout, this, &LoadingAnimation::nextFrame);
    // Starts hidden, so the timer first runs on show.
    hide();
}

void LoadingAnimation::showEvent(QShowEvent *event)
{
    QLabel::showEvent(event);
    m_timer.start();
}

void LoadingAnimation::hideEvent(QHideEvent *event)
{
    m_timer.stop();
    QLabel::hideEvent(event);
}

void LoadingAnimation::nextFrame()
{
    if (m_frames.isEmpty())
        return;
    // Wraps to frame 0 after the last; with no frames the label keeps the null pixmap set in the
    // constructor.
    m_frame = (m_frame + 1) % m_frames.size();
    setPixmap(m_frames.at(m_frame));
}
