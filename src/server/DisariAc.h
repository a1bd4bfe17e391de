#pragma once

#include <QString>
#include <QUrl>

// Opens a web page or a document with the desktop's program for it. When the system has none,
// the user is told so and given the address or the path, so the click never ends in silence.
// Returns whether the desktop took it.
bool adresiAc(const QUrl &adres);
bool dosyayiAc(const QString &yol);
