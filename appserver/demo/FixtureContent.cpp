/*
 * Writes the fixture's fixed announcements, advertisements, banners and scrolling line through the
 * content seeders.
 */
#include "FixtureContent.h"

#include "ContentSeeding.h"

namespace appserver {

void seedFixtureContent(const QSqlDatabase &db)
{
    using namespace seeding;
    // Numbers restart at 1 for each screen kind, and the last argument differs for every screen.
    insertScreen(db, ScreenKind::Announcement, 1, QStringLiteral("Kampanyalı ürünler"), QStringLiteral("#KAMPANYA#"), 11);
    insertScreen(db, ScreenKind::Announcement, 2, QStringLiteral("Yeni gelenler"), QStringLiteral("#YENİ#"), 12);
    insertScreen(db, ScreenKind::Announcement, 3, QStringLiteral("Karmot fren balataları"), QStringLiteral("KRM-1001"), 13);
    insertScreen(db, ScreenKind::Announcement, 4, QStringLiteral("Filtre haftası"), QStringLiteral("filtre"), 14);
    insertScreen(db, ScreenKind::Advertisement, 1, QStringLiteral("Kampanya"), QStringLiteral("#KAMPANYA#"), 21);
    insertScreen(db, ScreenKind::Advertisement, 2, QStringLiteral("Yeni ürünler"), QStringLiteral("#YENİ#"), 22);
    insertScreen(db, ScreenKind::Advertisement, 3, QStringLiteral("Devran yağ filtresi"), QStringLiteral("DVR-2002"), 23);
    insertBanners(db);
    insertScrollingText(db, QString::fromUtf16(fixture::scrollingText));
}

} // namespace appserver
