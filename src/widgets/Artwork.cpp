/*
 * Draws the program's pictures in code with QPainter instead of loading image files. These are a
 * logo, tab icons, state and yes/no badges, small tool icons, and the frames of a spinning busy
 * indicator. Each public function names its picture with a key and hands a drawing function to
 * cached. cached paints into a transparent pixmap once and returns the stored copy on every later
 * call. The drawing helpers share the three base colours at the top, and every coordinate is in
 * pixels of the pixmap being drawn.
 */
#include "widgets/Artwork.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <functional>

namespace artwork {
namespace {

const QColor koyu(61, 65, 74);
const QColor kirmizi(226, 10, 23);
const QColor beyaz(Qt::white);

// Pictures are cheap to draw but the grids ask for them on every paint; keep each one.
QPixmap cached(const QString &key, QSize size, const std::function<void(QPainter &)> &draw)
{
    // Holds one entry per distinct key for the life of the program, never dropping any; since the
    // keys carry the index, each index asked for adds its own pixmap.
    static QHash<QString, QPixmap> cache;
    auto found = cache.constFind(key);
    if (found != cache.constEnd())
        return *found;
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    {
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        draw(p);
    }
    cache.insert(key, pixmap);
    return pixmap;
}

QFont boldFont(int pixelSize, const QString &family = QStringLiteral("Arial"))
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(true);
    return font;
}

void gear(QPainter &p, QPointF centre, qreal outer, qreal inner, int teeth, const QColor &colour)
{
    QPainterPath path;
    // There are twice as many steps as teeth: even steps run at the outer radius (a tooth), odd
    // ones at 0.8 of it (a gap). Each flat covers 0.7 of its π/teeth step, and the lineTo between
    // steps draws the slanted flanks. For 12 teeth a step is 15° and each flat 10.5°.
    for (int i = 0; i < teeth * 2; ++i) {
        const qreal r = (i % 2 == 0) ? outer : outer * 0.8;
        const qreal a0 = (i - 0.35) * M_PI / teeth;
        const qreal a1 = (i + 0.35) * M_PI / teeth;
        const QPointF pt0 = centre + QPointF(r * qCos(a0), r * qSin(a0));
        const QPointF pt1 = centre + QPointF(r * qCos(a1), r * qSin(a1));
        if (i == 0)
            path.moveTo(pt0);
        else
            path.lineTo(pt0);
        path.lineTo(pt1);
    }
    path.closeSubpath();
    // With the odd-even rule, the inner circle cuts a hole through the gear rather than filling it
    // again.
    path.addEllipse(centre, inner, inner);
    path.setFillRule(Qt::OddEvenFill);
    p.fillPath(path, colour);
}

void documentShape(QPainter &p, const QColor &paper, const QColor &ink)
{
    p.setPen(QPen(ink, 1.5));
    p.setBrush(paper);
    p.drawRoundedRect(QRectF(7, 3, 18, 26), 2, 2);
    // Four text lines, at y 10, 14, 18 and 22.
    for (int y = 10; y <= 22; y += 4)
        p.drawLine(QPointF(11, y), QPointF(21, y));
}

void drawTabIcon(QPainter &p, int index)
{
    const QColor ink(245, 245, 245);
    const QColor accent(255, 196, 0);
    p.setPen(QPen(ink, 2));
    p.setBrush(Qt::NoBrush);
    // Indexes with no case of their own, such as 2, 4, 9 and 11 or any negative one, fall through
    // to the grey document in default.
    switch (index) {
    case 0: // stock list: a crate under a magnifier
        p.setBrush(QColor(176, 122, 64));
        p.drawRect(QRectF(3, 12, 16, 16));
        p.drawLine(QPointF(3, 20), QPointF(19, 20));
        p.setBrush(QColor(255, 255, 255, 90));
        p.setPen(QPen(accent, 3));
        p.drawEllipse(QPointF(21, 11), 7, 7);
        p.drawLine(QPointF(26, 16), QPointF(30, 21));
        break;
    case 1: // account statement: a ledger with a total line
        documentShape(p, QColor(90, 160, 220), ink);
        p.setPen(QPen(accent, 2));
        p.drawLine(QPointF(11, 25), QPointF(21, 25));
        break;
    case 3: // previous orders: a clipboard with a tick
        p.setBrush(QColor(120, 170, 120));
        p.drawRoundedRect(QRectF(6, 5, 20, 24), 2, 2);
        p.setBrush(ink);
        p.drawRect(QRectF(12, 2, 8, 5));
        p.setPen(QPen(beyaz, 3));
        p.drawPolyline(QPolygonF({QPointF(10, 17), QPointF(15, 22), QPointF(23, 11)}));
        break;
    case 5: { // announcements: a loudspeaker
        QPolygonF horn({QPointF(4, 12), QPointF(10, 12), QPointF(22, 5), QPointF(22, 27), QPointF(10, 20), QPointF(4, 20)});
        p.setBrush(QColor(230, 90, 60));
        p.drawPolygon(horn);
        // Angles are in sixteenths of a degree: the arc starts at -60° and sweeps 120°, a sound
        // wave to the right of the horn.
        p.drawArc(QRectF(22, 9, 8, 14), -60 * 16, 120 * 16);
        break;
    }
    case 6: { // campaign stocks: a price tag with a percent sign
        QPolygonF tag({QPointF(3, 16), QPointF(14, 4), QPointF(28, 4), QPointF(28, 28), QPointF(14, 28)});
        p.setBrush(kirmizi);
        p.drawPolygon(tag);
        p.setFont(boldFont(14));
        p.setPen(beyaz);
        p.drawText(QRectF(12, 4, 16, 24), Qt::AlignCenter, QStringLiteral("%"));
        break;
    }
    case 7: // balances: a stack of coins
        p.setBrush(accent);
        // Drawn bottom up (y 20, 15, 10, 5), so each coin covers the top of the one below.
        for (int i = 0; i < 4; ++i)
            p.drawEllipse(QRectF(5, 20 - i * 5, 22, 9));
        break;
    case 8: // cart
        p.setPen(QPen(ink, 2.5));
        p.drawPolyline(QPolygonF({QPointF(2, 5), QPointF(7, 5), QPointF(11, 21), QPointF(26, 21)}));
        p.setBrush(QColor(90, 160, 220));
        p.drawPolygon(QPolygonF({QPointF(8, 9), QPointF(29, 9), QPointF(26, 18), QPointF(10, 18)}));
        p.setBrush(ink);
        p.drawEllipse(QPointF(13, 26), 2.5, 2.5);
        p.drawEllipse(QPointF(24, 26), 2.5, 2.5);
        break;
    case 10: { // new stocks: a star burst
        QPolygonF star;
        // Sixteen points, alternating radius 14 and 9 every 22.5° around (16, 16), make eight
        // spikes.
        for (int i = 0; i < 16; ++i) {
            const qreal r = (i % 2 == 0) ? 14 : 9;
            const qreal a = i * M_PI / 8;
            star << QPointF(16 + r * qCos(a), 16 + r * qSin(a));
        }
        p.setBrush(QColor(40, 170, 90));
        p.drawPolygon(star);
        p.setPen(beyaz);
        p.setFont(boldFont(9));
        p.drawText(QRectF(0, 0, 32, 32), Qt::AlignCenter, QStringLiteral("YENİ"));
        break;
    }
    case 12: // card payment: a card
        p.setBrush(QColor(70, 110, 200));
        p.drawRoundedRect(QRectF(2, 7, 28, 19), 3, 3);
        p.fillRect(QRectF(3, 11, 26, 4), koyu);
        p.fillRect(QRectF(6, 19, 7, 4), accent);
        break;
    default:
        documentShape(p, QColor(150, 150, 150), ink);
        break;
    }
}

struct DurumGorunusu {
    QColor renk;
    QString isaret;
};

DurumGorunusu durumGorunusu(int index)
{
    switch (index) {
    case durum::StokMevcut: return {QColor(34, 160, 70), QStringLiteral("✓")};
    case durum::OzelSiparis: return {QColor(150, 80, 190), QStringLiteral("Ö")};
    case durum::Yolda: return {QColor(30, 130, 200), QStringLiteral("→")};
    case durum::KritikSeviye: return {QColor(240, 150, 0), QStringLiteral("!")};
    case durum::Yok: return {QColor(210, 30, 30), QStringLiteral("✕")};
    case durum::TedarikSurecinde: return {QColor(0, 150, 150), QStringLiteral("T")};
    case durum::TelefonAciniz: return {QColor(70, 70, 200), QStringLiteral("☎")};
    // A state with no case of its own gets a grey badge with no sign.
    default: return {QColor(150, 150, 150), QString()};
    }
}

void badge(QPainter &p, QRectF rect, const QColor &colour, const QString &glyph)
{
    p.setPen(QPen(colour.darker(130), 1));
    p.setBrush(colour);
    p.drawEllipse(rect);
    p.setPen(beyaz);
    // The text height follows the badge: a 20-pixel badge gets int(12.4) = 12-pixel text, a
    // 26-pixel one 16.
    p.setFont(boldFont(int(rect.height() * 0.62)));
    p.drawText(rect, Qt::AlignCenter, glyph);
}

} // namespace

QPixmap logo()
{
    return cached(QStringLiteral("logo"), QSize(257, 100), [](QPainter &p) {
        // The gear's 14-pixel hole gets a dark disc of radius 8, leaving a transparent ring from 8
        // to 14 pixels between them.
        gear(p, QPointF(50, 50), 38, 14, 12, kirmizi);
        p.setPen(Qt::NoPen);
        p.setBrush(koyu);
        p.drawEllipse(QPointF(50, 50), 8, 8);
        p.setPen(koyu);
        p.setFont(boldFont(40));
        p.drawText(QRectF(96, 14, 161, 48), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("TOLVAR"));
        p.setPen(kirmizi);
        p.setFont(boldFont(17));
        p.drawText(QRectF(98, 60, 159, 24), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("OTOMOTİV"));
    });
}

QPixmap tabIcon(int index)
{
    // The index is part of the key, so each tab picture is drawn only once.
    return cached(QStringLiteral("tab%1").arg(index), QSize(32, 32), [index](QPainter &p) { drawTabIcon(p, index); });
}

QPixmap durumIkonu(int index)
{
    return cached(QStringLiteral("durum%1").arg(index), QSize(24, 24), [index](QPainter &p) {
        const DurumGorunusu g = durumGorunusu(index);
        badge(p, QRectF(2, 2, 20, 20), g.renk, g.isaret);
    });
}

QPixmap evetHayirIkonu(int index)
{
    return cached(QStringLiteral("evethayir%1").arg(index), QSize(24, 24), [index](QPainter &p) {
        // Only 1 gets the green tick; 0 and every other value get the grey dash.
        if (index == 1)
            badge(p, QRectF(2, 2, 20, 20), QColor(34, 160, 70), QStringLiteral("✓"));
        else
            badge(p, QRectF(2, 2, 20, 20), QColor(190, 190, 190), QStringLiteral("–"));
    });
}

QPixmap resimVarIkonu()
{
    return cached(QStringLiteral("resimvar"), QSize(24, 24), [](QPainter &p) {
        p.setPen(QPen(koyu, 1.5));
        p.setBrush(QColor(230, 240, 250));
        p.drawRoundedRect(QRectF(2, 4, 20, 16), 2, 2);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 150, 80));
        p.drawPolygon(QPolygonF({QPointF(4, 18), QPointF(10, 10), QPointF(14, 15), QPointF(17, 12), QPointF(20, 18)}));
        p.setBrush(QColor(250, 190, 0));
        p.drawEllipse(QPointF(17, 8), 2, 2);
    });
}

QPixmap genelMenuIkonu()
{
    return cached(QStringLiteral("genelmenu"), QSize(48, 48), [](QPainter &p) {
        p.setPen(Qt::NoPen);
        p.setBrush(koyu);
        p.drawRoundedRect(QRectF(2, 2, 44, 44), 8, 8);
        for (int i = 0; i < 3; ++i)
            p.fillRect(QRectF(12, 14 + i * 9, 24, 4), beyaz);
    });
}

QPixmap araIkonu()
{
    return cached(QStringLiteral("ara"), QSize(32, 32), [](QPainter &p) {
        p.setPen(QPen(koyu, 3.5));
        p.setBrush(QColor(210, 240, 249));
        p.drawEllipse(QPointF(13, 13), 9, 9);
        p.setPen(QPen(koyu, 5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(20, 20), QPointF(28, 28));
    });
}

QPixmap temizleIkonu()
{
    return cached(QStringLiteral("temizle"), QSize(32, 32), [](QPainter &p) {
        // An empty glyph makes badge draw only the red disc; the cross is drawn over it here.
        badge(p, QRectF(3, 3, 26, 26), kirmizi, QString());
        p.setPen(QPen(beyaz, 3.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(11, 11), QPointF(21, 21));
        p.drawLine(QPointF(21, 11), QPointF(11, 21));
    });
}

QList<QPixmap> yukleniyorKareleri()
{
    constexpr int kareSayisi = 12;
    QList<QPixmap> kareler;
    for (int kare = 0; kare < kareSayisi; ++kare) {
        // Each frame has its own key, so the twelve frames are drawn once and later calls return
        // the stored copies.
        kareler << cached(QStringLiteral("yukleniyor%1").arg(kare), QSize(28, 27), [kare](QPainter &p) {
            const QPointF merkez(14, 13.5);
            for (int i = 0; i < kareSayisi; ++i) {
                // Age counts how many frames ago dot i was the leading dot, and adding kareSayisi
                // keeps the remainder non-negative. In frame 3, dot 5 has age (3 - 5 + 12) % 12 =
                // 10.
                const int yas = (kare - i + kareSayisi) % kareSayisi;
                QColor renk = kirmizi;
                // Alpha runs from 255 at age 0 down to 57 at age 11, so the opaque dot moves one
                // position per frame and leaves a fading tail behind it.
                renk.setAlpha(255 - yas * 18);
                // The angle grows with i and y points down, so the leading dot travels clockwise
                // starting from the right-hand side.
                const qreal a = i * 2 * M_PI / kareSayisi;
                p.setPen(Qt::NoPen);
                p.setBrush(renk);
                p.drawEllipse(merkez + QPointF(9.5 * qCos(a), 9.5 * qSin(a)), 2.2, 2.2);
            }
        });
    }
    return kareler;
}

} // namespace artwork
