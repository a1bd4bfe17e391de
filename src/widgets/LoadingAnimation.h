#pragma once

#include <QLabel>
#include <QList>
#include <QPixmap>
#include <QTimer>

// The small busy animation beside the search edit. It runs only while it is visible.
class LoadingAnimation final : public QLabel
{
    Q_OBJECT
public:
    explicit LoadingAnimation(const QString &name, QWidget *parent = nullptr);

    bool running() const { return m_timer.isActive(); }

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void nextFrame();

    QList<QPixmap> m_frames;
    int m_frame = 0;
    QTimer m_timer;
};
