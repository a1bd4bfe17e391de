/*
 * Each function shows server-sent content in one place of the main window and follows a fixed
 * order: stop or clear what is showing, load the new content, resize the holder, then start again.
 * The pictures arrive as raw bytes. The header and top strip are TGifResim controls. The bottom
 * strip is a Marquee that draws a decoded bitmap, and the message line is a Marquee holding text.
 */
#include "widgets/Bannerlar.h"

#include "widgets/GifResim.h"
#include "widgets/Marquee.h"

#include <QImage>
#include <QMovie>
#include <QPainter>
#include <QPixmap>

void basBannerYaz(TGifResim &GifResim1, const QByteArray &resim)
{
    if (resim.isEmpty())
        return;
    // The control is stopped and disabled while its picture is swapped, and is enabled again only
    // after the animation has restarted.
    GifResim1.GizleDurdur();
    GifResim1.setEnabled(false);
    GifResim1.resimYukle(resim);
    GifResim1.GosterAnim();
    GifResim1.setEnabled(true);
}

void ustBannerYaz(TGifResim &RxGIFAnimator2, const QByteArray &resim)
{
    if (resim.isEmpty()) {
        RxGIFAnimator2.clear();
        RxGIFAnimator2.setFixedHeight(0);
        return;
    }
    // A picture that fails to load leaves the strip as it was, including its height.
    if (!RxGIFAnimator2.resimYukle(resim))
        return;
    // A picture loaded while the switch is on stays still until it goes off and on again.
    RxGIFAnimator2.setAnimate(false);
    RxGIFAnimator2.setAnimate(true);
    // A GIF takes the height of its current frame, and any other picture takes the height of its
    // pixmap.
    const int yukseklik = RxGIFAnimator2.gifMi() ? RxGIFAnimator2.hareket()->currentImage().height()
                                                  : RxGIFAnimator2.pixmap().height();
    RxGIFAnimator2.setFixedHeight(yukseklik);
}

void altBannerYaz(QWidget &Panel5, Marquee &RealTimeMarquee1, const QByteArray &resim)
{
    if (resim.isEmpty()) {
        Panel5.setFixedHeight(AltPanelYuksekligi);
        return;
    }
    if (resim.size() < 11)
        return;
    const QImage bmp = QImage::fromData(resim, "BMP");
    if (bmp.isNull())
        return;
    const QPixmap Image3 = QPixmap::fromImage(bmp);
    RealTimeMarquee1.stop();
    RealTimeMarquee1.clear();
    // The marquee holds one drawn item, the size of the bitmap, which paints the bitmap at the
    // item's top left.
    RealTimeMarquee1.addDrawnItem(Image3.size(), [Image3](QPainter &painter, const QRect &rect) {
        painter.drawPixmap(rect.topLeft(), Image3);
    });
    RealTimeMarquee1.setFixedHeight(Image3.height());
    RealTimeMarquee1.show();
    RealTimeMarquee1.start();
    // Example: a 60 px high bitmap makes the panel 100 px high, leaving 40 px for the message
    // line.
    Panel5.setFixedHeight(Image3.height() + AltPanelYuksekligi);
}

void kayanYaziYaz(Marquee &kayanyazi, const QString &metin)
{
    // Stopping and clearing first means the new text replaces the old one instead of joining it.
    kayanyazi.stop();
    kayanyazi.clear();
    if (!metin.trimmed().isEmpty())
        kayanyazi.addItem(metin);
    kayanyazi.start();
}
