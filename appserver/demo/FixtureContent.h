#pragma once

#include <QSqlDatabase>

namespace appserver {

// The test fixture's content: announcements, advertisements, banners, the scrolling line, and a
// cart for one customer. Called by seedFixture.
void seedFixtureContent(const QSqlDatabase &db);

namespace fixture {

// Announcements in order: "#KAMPANYA#", "#YENİ#", the part number "KRM-1001", the word "filtre".
inline constexpr int announcementCount = 4;
// Advertisements in order: "#KAMPANYA#", "#YENİ#", "DVR-2002".
inline constexpr int advertisementCount = 3;
inline constexpr char16_t scrollingText[] = u"Siparişleriniz 16:00'ya kadar <b>aynı gün</b> kargoda.";
// Customer 1003 has two of item 5 (list 145.75, no discount) in its cart; no other cart is filled.
inline constexpr int customerWithCart = 1003;

} // namespace fixture

} // namespace appserver
