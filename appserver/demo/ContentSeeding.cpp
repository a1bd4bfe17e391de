/*
 * Inserts demo content rows through runSql with bound parameters: screens with a drawn picture,
 * the three banners, scrolling lines, and cart lines copied from the catalogue.
 */
#include "ContentSeeding.h"

#include "ContentPictures.h"

#include "appserver/store/Sql.h"

#include <QDateTime>

namespace appserver::seeding {

void insertScreen(const QSqlDatabase &db, ScreenKind kind, int sira, const QString &baslik, const QString &arama,
                  quint32 seed)
{
    runSql(db, QStringLiteral("INSERT INTO duyuru (tur, sira, baslik, arama, resim) VALUES (?, ?, ?, ?, ?)"),
           {int(kind), sira, baslik, arama, drawScreenPicture(seed)});
}

void insertBanners(const QSqlDatabase &db)
{
    const QByteArray pictures[] = {drawHeaderBanner(), drawTopBanner(), drawBottomBanner()};
    // Places 1, 2 and 3 take the header, top and bottom pictures in array order.
    for (int place = 1; place <= 3; ++place)
        runSql(db, QStringLiteral("INSERT INTO banner (yer, resim) VALUES (?, ?)"), {place, pictures[place - 1]});
}

void insertScrollingText(const QSqlDatabase &db, const QString &text)
{
    runSql(db, QStringLiteral("INSERT INTO kayan_yazi (metin) VALUES (?)"), {text});
}

void insertCartLine(const QSqlDatabase &db, int carino, int stokno, double miktar)
{
    // The SELECT copies barcode, name, list price and kdv from the stock row, so a stokno with no
    // stok row inserts nothing.
    runSql(db, QStringLiteral("INSERT INTO sepet (carino, stokno, barkod, stokadi, miktar, birimfiyat, kdv, eklenme)"
                              " SELECT ?, stokno, barkod, adi, ?, listefiyat, kdv, ? FROM stok WHERE stokno = ?"),
           {carino, miktar, QDateTime::currentDateTime().toString(Qt::ISODateWithMs), stokno});
}

} // namespace appserver::seeding
