#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

namespace appserver {

// An animated GIF of `frames` (all the size of the first), looping for ever, each shown for
// `delayMs`. Qt reads GIFs but does not write them, so the banners are encoded here: every frame
// is reduced to one shared 256-colour palette and LZW-compressed.
QByteArray writeAnimatedGif(const QList<QImage> &frames, int delayMs);

} // namespace appserver
