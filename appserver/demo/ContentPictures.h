#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace appserver {

// The pictures of the wholesaler's content, drawn (no photographs, no text, so no fonts are
// needed), the same for the same seed.

// An announcement or advertisement: a 600 × 400 JPEG with a part on a coloured band.
QByteArray drawScreenPicture(quint32 seed);

// The header and top-strip banners: animated GIFs of a light sweeping across coloured stripes.
QByteArray drawHeaderBanner();
QByteArray drawTopBanner();

// The bottom strip: a BMP of road stripes, 1000 × 30.
QByteArray drawBottomBanner();

} // namespace appserver
