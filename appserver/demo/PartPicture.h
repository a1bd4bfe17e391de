#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace appserver {

// A small JPEG drawing of a part (no photograph, no text, so no fonts are needed): a disc,
// a filter, a spring or a lamp in colours chosen by `seed`, the same picture for the same seed.
QByteArray drawPartPicture(quint32 seed, int width = 160, int height = 120);

} // namespace appserver
