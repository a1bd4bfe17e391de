/*
 * Reads what the dealers' main window shows: new and campaign items, announcement and
 * advertisement screens, the scrolling text, banner pictures and the cart's line count. The item
 * lists and their counts share two helpers keyed by a stok flag column, so a list and its count
 * agree for the same flag and limit. Screens are read through one shared select ordered by sira
 * and then duyuruno, so `screens` and `screenAt` see the same order.
 */
#include "Content.h"

#include "Sql.h"

#include <QSqlQuery>
#include <QVariant>

namespace appserver {

namespace {

QList<StockItem> flaggedItems(const QSqlDatabase &db, const QString &flag, int maxRows)
{
    // The flag is a column name written into the SQL text, and the callers below pass only "yeni"
    // or "kampanya"; a negative limit becomes 0.
    QSqlQuery q = runSql(db, QStringLiteral("SELECT %1 FROM stok s WHERE s.%2 <> 0 ORDER BY s.stokno DESC LIMIT ?")
                                 .arg(stockSelectList(), flag), {std::max(maxRows, 0)});
    return readStockItems(q);
}

int flaggedCount(const QSqlDatabase &db, const QString &flag, int maxRows)
{
    const int count = scalarSql(db, QStringLiteral("SELECT COUNT(*) FROM stok WHERE %1 <> 0").arg(flag), {}, 0).toInt();
    // The count is capped at maxRows: 250 flagged items with maxRows 100 give 100, the same as the
    // list's length.
    return std::clamp(count, 0, std::max(maxRows, 0));
}

Screen readScreen(const QSqlQuery &q)
{
    // Reads the columns in screenSelect's order: number, picture, title and search text.
    return {q.value(0).toInt(), q.value(1).toByteArray(), q.value(2).toString(), q.value(3).toString()};
}

const QString screenSelect = QStringLiteral(
    "SELECT duyuruno, resim, baslik, arama FROM duyuru WHERE tur = ? ORDER BY sira, duyuruno");

} // namespace

QList<StockItem> newStockItems(const QSqlDatabase &db, int maxRows)
{
    return flaggedItems(db, QStringLiteral("yeni"), maxRows);
}

QList<StockItem> campaignStockItems(const QSqlDatabase &db, int maxRows)
{
    return flaggedItems(db, QStringLiteral("kampanya"), maxRows);
}

int newStockCount(const QSqlDatabase &db, int maxRows)
{
    return flaggedCount(db, QStringLiteral("yeni"), maxRows);
}

int campaignStockCount(const QSqlDatabase &db, int maxRows)
{
    return flaggedCount(db, QStringLiteral("kampanya"), maxRows);
}

QList<Screen> screens(const QSqlDatabase &db, ScreenKind kind)
{
    QSqlQuery q = runSql(db, screenSelect, {int(kind)});
    QList<Screen> all;
    while (q.next())
        all.append(readScreen(q));
    return all;
}

int screenCount(const QSqlDatabase &db, ScreenKind kind)
{
    return scalarSql(db, QStringLiteral("SELECT COUNT(*) FROM duyuru WHERE tur = ?"), {int(kind)}, 0).toInt();
}

std::optional<Screen> screenAt(const QSqlDatabase &db, ScreenKind kind, int position)
{
    if (position < 0)
        return std::nullopt;
    // Position 2 skips two rows and reads the third; past the end no row comes back and nothing is
    // answered.
    QSqlQuery q = runSql(db, screenSelect + QStringLiteral(" LIMIT 1 OFFSET ?"), {int(kind), position});
    if (!q.next())
        return std::nullopt;
    return readScreen(q);
}

QString scrollingText(const QSqlDatabase &db)
{
    QSqlQuery q = runSql(db, QStringLiteral("SELECT metin FROM kayan_yazi ORDER BY sirano"));
    QStringList texts;
    while (q.next())
        texts.append(q.value(0).toString());
    // One line carries them all, set apart so the reader sees where one ends.
    return texts.join(QStringLiteral("&nbsp;&nbsp;&nbsp;&bull;&nbsp;&nbsp;&nbsp;"));
}

QByteArray bannerPicture(const QSqlDatabase &db, BannerPlace place)
{
    return scalarSql(db, QStringLiteral("SELECT resim FROM banner WHERE yer = ?"), {int(place)}).toByteArray();
}

} // namespace appserver

namespace appserver {

int cartLineCount(const QSqlDatabase &db, int carino)
{
    return scalarSql(db, QStringLiteral("SELECT COUNT(*) FROM sepet WHERE carino = ?"), {carino}, 0).toInt();
}

} // namespace appserver
