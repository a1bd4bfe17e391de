/*
 * Draws the demo pictures with QPainter and returns them encoded: a JPEG card whose colour and
 * part follow a seed, animated stripe banners and a still BMP strip. stripeFrame paints one frame,
 * sweepingBanner moves its light band across the width frame by frame and passes the frames to
 * writeAnimatedGif, and encoded serialises a still image into memory.
 */
#include "ContentPictures.h"

#include "GifWriter.h"
#include "PartPicture.h"

#include <QBuffer>
#include <QLinearGradient>
#include <QPainter>

namespace appserver {

namespace {

// Writes through a QBuffer over the returned array; quality -1 keeps the format's default.
QByteArray encoded(const QImage &image, const char *format, int quality = -1)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, quality);
    return bytes;
}

// Stripes in the firm's red and grey with a bright band at `phase` (0 to 1) of the width.
QImage stripeFrame(const QSize &size, double phase, const QColor &base)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    p.fillRect(image.rect(), base);
    p.setPen(Qt::NoPen);
    p.setBrush(base.darker(130));
    // Starting one height left of the image lets the first slanted stripe cover the left edge.
    // Each stripe is a parallelogram half a height wide, repeated every height pixels.
    for (int x = -size.height(); x < size.width(); x += size.height())
        p.drawPolygon(QPolygon({QPoint(x, size.height()), QPoint(x + size.height() / 2, size.height()),
                                QPoint(x + size.height(), 0), QPoint(x + size.height() / 2, 0)}));
    // The light is 160 pixels wide, transparent at both ends and most opaque in the middle; with
    // phase 0.5 on a 1000-pixel strip it spans 420 to 580.
    const double centre = phase * size.width();
    QLinearGradient light(centre - 80, 0, centre + 80, 0);
    light.setColorAt(0, QColor(255, 255, 255, 0));
    light.setColorAt(0.5, QColor(255, 255, 255, 170));
    light.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(image.rect(), light);
    return image;
}

QByteArray sweepingBanner(const QSize &size, const QColor &base, int frameCount)
{
    QList<QImage> frames;
    for (int i = 0; i < frameCount; ++i)
        frames.append(stripeFrame(size, double(i) / (frameCount - 1), base));
    return writeAnimatedGif(frames, 120);
}

} // namespace

QByteArray drawScreenPicture(quint32 seed)
{
    QImage image(600, 400, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The hue follows the seed; seed 101 gives 4747 % 360 = 67.
    const QColor band = QColor::fromHsv(int(seed * 47 % 360), 160, 200);
    QLinearGradient background(0, 0, 600, 400);
    background.setColorAt(0, band.lighter(150));
    background.setColorAt(1, band.darker(140));
    p.fillRect(image.rect(), background);
    p.setBrush(QColor(255, 255, 255, 200));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(40, 60, 520, 280), 24, 24);
    QImage part;
    // The 320 × 240 part is decoded from JPEG and drawn at x 140, which centres it on the
    // 600-pixel card.
    part.loadFromData(drawPartPicture(seed, 320, 240), "JPG");
    p.drawImage(QPointF(140, 80), part);
    p.setBrush(QColor(160, 16, 16));
    p.drawEllipse(QPointF(520, 70), 48, 48);
    // Painting is ended before the image is saved.
    p.end();
    return encoded(image, "JPG", 85);
}

QByteArray drawHeaderBanner()
{
    return sweepingBanner(QSize(468, 60), QColor(160, 16, 16), 8);
}

QByteArray drawTopBanner()
{
    return sweepingBanner(QSize(1000, 40), QColor(60, 70, 90), 6);
}

QByteArray drawBottomBanner()
{
    // A single frame with the light in the middle, saved as BMP.
    return encoded(stripeFrame(QSize(1000, 30), 0.5, QColor(230, 180, 20)), "BMP");
}

} // namespace appserver
