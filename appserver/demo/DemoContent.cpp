/*
 * Fills the demo content. This covers eight screens whose searches partly come from the catalogue,
 * the banners, two scrolling lines, and region, key-dealer and payment-term codes computed from
 * each customer number. Random carts come last. It reads stok and updates cari, so both must
 * already be filled, and the carts are the only step that draws from the shared generator.
 */
#include "DemoContent.h"

#include "ContentSeeding.h"

#include "appserver/store/Sql.h"

namespace appserver {

namespace {

using namespace seeding;

// A part number and a word of an item name, so two announcements lead to real searches.
QPair<QString, QString> searchesFromCatalogue(const QSqlDatabase &db)
{
    // Uses the code of the lowest-numbered item and the first word of the highest-numbered item's
    // name; a name "Fren Balatası …" gives "Fren".
    const QString code = scalarSql(db, QStringLiteral("SELECT stokkodu FROM stok ORDER BY stokno LIMIT 1")).toString();
    const QString name = scalarSql(db, QStringLiteral("SELECT adi FROM stok ORDER BY stokno DESC LIMIT 1")).toString();
    return {code, name.section(u' ', 0, 0)};
}

void seedScreens(const QSqlDatabase &db)
{
    const auto [code, word] = searchesFromCatalogue(db);
    // Sira orders announcements 1 to 5 and advertisements 1 to 3 separately. Seeds 101–105 and
    // 201–203 only choose the drawn picture.
    insertScreen(db, ScreenKind::Announcement, 1, QStringLiteral("Bahar kampanyası başladı"), QStringLiteral("#KAMPANYA#"), 101);
    insertScreen(db, ScreenKind::Announcement, 2, QStringLiteral("Bu hafta gelen yeni ürünler"), QStringLiteral("#YENİ#"), 102);
    insertScreen(db, ScreenKind::Announcement, 3, QStringLiteral("Stoklarımıza yeniden girdi: ") + code, code, 103);
    insertScreen(db, ScreenKind::Announcement, 4, QStringLiteral("%1 çeşitlerimiz").arg(word), word, 104);
    insertScreen(db, ScreenKind::Announcement, 5, QStringLiteral("Fren sistemlerinde büyük seçenek"), QStringLiteral("fren"), 105);
    insertScreen(db, ScreenKind::Advertisement, 1, QStringLiteral("Kampanyalı ürünleri kaçırmayın"), QStringLiteral("#KAMPANYA#"), 201);
    insertScreen(db, ScreenKind::Advertisement, 2, QStringLiteral("Yeni ürünlerimiz"), QStringLiteral("#YENİ#"), 202);
    insertScreen(db, ScreenKind::Advertisement, 3, QStringLiteral("Filtrelerde özel fiyat"), QStringLiteral("filtre"), 203);
}

void seedCarts(const QSqlDatabase &db, QRandomGenerator &random, int customerCount, int stockCount)
{
    for (int i = 0; i < customerCount; ++i) {
        // About 8 customers in 100 get a cart: bounded(100) yields 0 to 99 and only 0 to 7 pass.
        if (random.bounded(100) >= 8)
            continue;
        const int lines = 1 + int(random.bounded(4));
        for (int l = 0; l < lines; ++l)
            insertCartLine(db, 1001 + i, 1 + int(random.bounded(quint32(stockCount))), 1 + random.bounded(6));
    }
}

} // namespace

void seedDemoContent(const QSqlDatabase &db, QRandomGenerator &random, int customerCount, int stockCount)
{
    seedScreens(db);
    insertBanners(db);
    insertScrollingText(db, QStringLiteral("Siparişleriniz saat 16:00'ya kadar <b>aynı gün</b> kargoda."));
    insertScrollingText(db, QStringLiteral("Kampanyalı ürünlerde stoklarla sınırlı <b>özel fiyatlar</b>."));
    // Example for carino 1003: kod1 'BÖLGE 3', kod2 empty, vade 75, vadekontrolgun 10,
    // vadekontrolay 1.
    runSql(db, QStringLiteral("UPDATE cari SET kod1 = 'BÖLGE ' || CAST(carino % 7 + 1 AS TEXT),"
                              " kod2 = CASE WHEN carino % 5 = 0 THEN 'ANAHTAR BAYİ' ELSE '' END,"
                              " vade = 30 + 15 * (carino % 4), vadekontrolgun = 10 * (carino % 3),"
                              " vadekontrolay = carino % 2"));
    seedCarts(db, random, customerCount, stockCount);
}

} // namespace appserver
