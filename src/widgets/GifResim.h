#pragma once

#include <QByteArray>
#include <QLabel>
#include <memory>

class QBuffer;
class QMovie;

// A picture whose GIF animation is switched on and off together with the control's visibility
// (the main window's banners). Any other kind of picture is shown still.
class TGifResim : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(bool Animate READ Animate WRITE setAnimate)

public:
    explicit TGifResim(QWidget *parent = nullptr);
    ~TGifResim() override;

    bool Animate() const { return FAnimate; }
    // Moves or stops a GIF picture. A GIF loaded while the switch is already on stays on its
    // first frame until the switch goes off and on again.
    void setAnimate(bool value);
    void GosterAnim();
    void GizleDurdur();

    // Replaces the picture; false, with the old picture kept, when the bytes do not decode.
    bool resimYukle(const QByteArray &bytes);
    bool gifMi() const;
    QMovie *hareket() const { return m_movie.get(); }

private:
    void resmiBirak();

    bool FAnimate = false;
    std::unique_ptr<QBuffer> m_buffer;
    std::unique_ptr<QMovie> m_movie;
};
