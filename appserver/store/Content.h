#pragma once

#include "Stock.h"
#include "Store.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace appserver {

// What the wholesaler pushes to its dealers' main window.

// New and campaign items, newest first; at most `maxRows`.
QList<StockItem> newStockItems(const QSqlDatabase &db, int maxRows);
QList<StockItem> campaignStockItems(const QSqlDatabase &db, int maxRows);
// How many rows the lists above answer.
int newStockCount(const QSqlDatabase &db, int maxRows);
int campaignStockCount(const QSqlDatabase &db, int maxRows);

// Announcements and opening advertisements: a JPEG picture, a title and what following it does
// ("#KAMPANYA#", "#YENİ#" or a catalogue search text).
enum class ScreenKind { Announcement = 1, Advertisement = 2 };
struct Screen {
    int sirano = 0;
    QByteArray jpeg;
    QString baslik, arama;
};
QList<Screen> screens(const QSqlDatabase &db, ScreenKind kind);
int screenCount(const QSqlDatabase &db, ScreenKind kind);
// The screen at `position`, counted from 0 in showing order; nothing outside the range.
std::optional<Screen> screenAt(const QSqlDatabase &db, ScreenKind kind, int position);

// The scrolling line's text (simple HTML); empty when there is none.
QString scrollingText(const QSqlDatabase &db);

// The banner pictures: header (an animated GIF), top strip (GIF), bottom strip (BMP).
enum class BannerPlace { Header = 1, Top = 2, Bottom = 3 };
QByteArray bannerPicture(const QSqlDatabase &db, BannerPlace place);

} // namespace appserver

namespace appserver {

// What the cart tab of a customer's main window will load (the open order lines: openOrderLineCount).
int cartLineCount(const QSqlDatabase &db, int carino);

} // namespace appserver
