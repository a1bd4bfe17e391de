#pragma once

#include <QByteArray>
#include <QString>

class Marquee;
class QWidget;
class TGifResim;

// What the main window's banner places and message line do with what the server sent. An empty
// `resim` is a picture the server does not have.

// The header banner: a new picture replaces the old one and animates; nothing sent keeps the place as it is.
void basBannerYaz(TGifResim &GifResim1, const QByteArray &resim);
// The strip above the tabs takes the height of its GIF; without a picture it is 0 high.
void ustBannerYaz(TGifResim &RxGIFAnimator2, const QByteArray &resim);
// The bottom panel: a BMP scrolls across above the message line and the panel grows by its height;
// without a picture the panel is 40 high and holds the message line only. Fewer than 11 bytes, or
// bytes that are no bitmap, change nothing.
void altBannerYaz(QWidget &Panel5, Marquee &RealTimeMarquee1, const QByteArray &resim);
// The message line: one rich-text item unless the text is blank; it runs either way.
void kayanYaziYaz(Marquee &kayanyazi, const QString &metin);

inline constexpr int AltPanelYuksekligi = 40;
