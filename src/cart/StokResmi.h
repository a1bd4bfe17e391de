#pragma once

#include <QPixmap>

class Connection;

// The item's picture from the server, or `yoksa` when the server cannot be reached, has no
// picture or sends fewer or more bytes than it announced; an error is shown as its kind and text.
QPixmap StokResmiYukle(Connection &bagc, int stokno, const QPixmap &yoksa);
