#pragma once

#include <QByteArray>
#include <QString>

// The pictures of announcements and advertisements travel as hexadecimal text, two digits a byte,
// the more significant first. A last single digit is a byte of its own. A pair that is not
// hexadecimal throws std::runtime_error.
QByteArray HexCoz(const QString &metin);
