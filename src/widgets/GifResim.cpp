/*
 * A label that shows decoded image bytes, as a QMovie for a GIF and as a still pixmap otherwise.
 * The Animate switch starts or stops only the movie, and GosterAnim and GizleDurdur pair that
 * switch with visibility.
 */
#include "widgets/GifResim.h"

#include <QBuffer>
#include <QImageReader>
#include <QMovie>
#include <QPixmap>

TGifResim::TGifResim(QWidget *parent)
    : QLabel(parent)
{
    setAlignment(Qt::AlignCenter);
}

TGifResim::~TGifResim()
{
    resmiBirak();
}

void TGifResim::setAnimate(bool value)
{
    if (value == FAnimate)
        return;
    FAnimate = value;
    if (!gifMi())
        return;
    setAutoFillBackground(false);
    if (FAnimate)
        m_movie->start();
    else
        m_movie->stop();
}

void TGifResim::GosterAnim()
{
    setAnimate(true);
    setVisible(true);
}

void TGifResim::GizleDurdur()
{
    setVisible(false);
    setAnimate(false);
}

bool TGifResim::gifMi() const
{
    return m_movie && m_movie->isValid();
}

bool TGifResim::resimYukle(const QByteArray &bytes)
{
    // The buffer is kept alongside the movie, which reads its frames from it. The old picture is
    // released only after the new one decodes.
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(bytes);
    buffer->open(QIODevice::ReadOnly);
    if (QImageReader(buffer.get()).format() == "gif") {
        buffer->seek(0);
        auto movie = std::make_unique<QMovie>(buffer.get(), QByteArray("gif"));
        if (!movie->isValid() || !movie->jumpToFrame(0))
            return false;
        resmiBirak();
        m_buffer = std::move(buffer);
        m_movie = std::move(movie);
        setMovie(m_movie.get());
        return true;
    }
    QPixmap still;
    if (!still.loadFromData(bytes))
        return false;
    resmiBirak();
    setPixmap(still);
    return true;
}

void TGifResim::resmiBirak()
{
    if (m_movie) {
        m_movie->stop();
        // The label is cleared before the movie is destroyed, so it never holds a pointer to a
        // deleted movie.
        QLabel::clear();
    }
    m_movie.reset();
    m_buffer.reset();
}
