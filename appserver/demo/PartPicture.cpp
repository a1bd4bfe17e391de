/*
 * Draws a seeded picture of a part and returns it as JPEG bytes. drawPartPicture paints a grey
 * gradient and picks a colour and one of four shape helpers from a generator seeded by `seed`.
 * Each helper draws inside the central area using the painter's current pen.
 */
#include "PartPicture.h"

#include <QBuffer>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>

namespace appserver {

namespace {

void drawDisc(QPainter &p, const QRectF &r, const QColor &c)
{
    p.setBrush(c);
    p.drawEllipse(r);
    p.setBrush(c.lighter(140));
    // The inner disc is inset by 30 % on each side, leaving a lighter hub at 40 % of the size.
    p.drawEllipse(r.adjusted(r.width() * 0.3, r.height() * 0.3, -r.width() * 0.3, -r.height() * 0.3));
    for (int i = 0; i < 5; ++i) {
        p.save();
        // Five holes, 72° apart, on a circle at 22 % of the width from the centre.
        p.translate(r.center());
        p.rotate(i * 72);
        p.drawEllipse(QPointF(r.width() * 0.22, 0), 3, 3);
        p.restore();
    }
}

void drawFilter(QPainter &p, const QRectF &r, const QColor &c)
{
    p.setBrush(c);
    p.drawRoundedRect(r.adjusted(r.width() * 0.15, 0, -r.width() * 0.15, 0), 8, 8);
    p.setPen(QPen(c.darker(150), 2));
    // Pleats every 6 pixels between 20 % margins, stopping 10 pixels short of the top and bottom.
    for (qreal x = r.left() + r.width() * 0.2; x < r.right() - r.width() * 0.2; x += 6)
        p.drawLine(QPointF(x, r.top() + 10), QPointF(x, r.bottom() - 10));
}

void drawSpring(QPainter &p, const QRectF &r, const QColor &c)
{
    QPainterPath path(QPointF(r.center().x(), r.top()));
    const int turns = 7;
    // 14 segments alternate 35 % of the width left and right of the centre, giving 7 zigzag turns
    // down the area.
    for (int i = 1; i <= turns * 2; ++i) {
        const qreal y = r.top() + r.height() * i / (turns * 2);
        const qreal x = r.center().x() + ((i % 2) ? r.width() * 0.35 : -r.width() * 0.35);
        path.lineTo(x, y);
    }
    p.setPen(QPen(c, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

void drawLamp(QPainter &p, const QRectF &r, const QColor &c)
{
    QLinearGradient glass(r.topLeft(), r.bottomRight());
    glass.setColorAt(0, c.lighter(170));
    glass.setColorAt(1, c);
    p.setBrush(glass);
    // Angles are in sixteenths of a degree: the chord starts at 30° and spans 300°, leaving a flat
    // cut.
    p.drawChord(r, 30 * 16, 300 * 16);
    p.setBrush(Qt::white);
    p.drawEllipse(r.center(), r.width() * 0.12, r.height() * 0.12);
}

} // namespace

QByteArray drawPartPicture(quint32 seed, int width, int height)
{
    QRandomGenerator random(seed);
    QImage image(width, height, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient background(0, 0, 0, height);
    background.setColorAt(0, QColor(245, 245, 245));
    background.setColorAt(1, QColor(200, 205, 212));
    p.fillRect(image.rect(), background);
    // Hue 0–359, saturation 120–219 and value 110–209. The draws happen in a fixed order before
    // the shape choice, so reordering them changes the picture for every seed.
    const QColor colour = QColor::fromHsv(int(random.bounded(360)), 120 + int(random.bounded(100)),
                                          110 + int(random.bounded(100)));
    p.setPen(QPen(colour.darker(180), 1.5));
    const QRectF area(width * 0.2, height * 0.1, width * 0.6, height * 0.8);
    switch (random.bounded(4)) {
    case 0: drawDisc(p, area, colour); break;
    case 1: drawFilter(p, area, colour); break;
    case 2: drawSpring(p, area, colour); break;
    default: drawLamp(p, area, colour); break;
    }
    // Painting is ended so the image is complete before it is encoded at JPEG quality 80.
    p.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 80);
    return bytes;
}

} // namespace appserver
