#pragma once

#include <QSqlDatabase>

namespace appserver {

// The test fixture's content: announcements, advertisements, banners and the scrolling line.
// Called by seedFixture.
void seedFixtureContent(const QSqlDatabase &db);

namespace fixture {

// Announcements in order: "#KAMPANYA#", "#YENİ#", the part number "KRM-1001", the word "filtre".
inline constexpr int announcementCount = 4;
// Advertisements in order: "#KAMPANYA#", "#YENİ#", "DVR-2002".
inline constexpr int advertisementCount = 3;
inline constexpr char16_t scrollingText[] = u"Siparişleriniz 16:00'ya kadar <b>aynı gün</b> kargoda.";

} // namespace fixture

} // namespace appserver
