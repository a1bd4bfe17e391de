#pragma once

#include "appserver/store/Content.h"

#include <QSqlDatabase>
#include <QString>

// Writers of the wholesaler's content, shared by the demo world and the test fixture.
namespace appserver::seeding {

// An announcement or advertisement with a drawn picture chosen by `seed`.
void insertScreen(const QSqlDatabase &db, ScreenKind kind, int sira, const QString &baslik, const QString &arama,
                  quint32 seed);
// The header and top banners (animated GIFs) and the bottom strip (BMP).
void insertBanners(const QSqlDatabase &db);
void insertScrollingText(const QSqlDatabase &db, const QString &text);
// A cart line at the item's list price, put there by nobody in particular.
void insertCartLine(const QSqlDatabase &db, int carino, int stokno, double miktar);

} // namespace appserver::seeding
