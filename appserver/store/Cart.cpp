/*
 * Reads and changes customers' carts in the sepet table. Additions, updates and deletions first
 * check the user with `mayActFor`, and additions and updates also check the entry's bounds with
 * `entryValid`. Additions take the barcode, name, VAT and campaign flag from the stock row. For
 * users who are not representatives, the customer's own price and rates replace what was sent.
 * Deletions go through `removeLines`, which deletes lines and records them in sepet_silme from the
 * same DELETE ... RETURNING rows, inside a write transaction. `cartLines` reads a cart through a
 * reused prepared query, and `readLine` maps its fixed column order into a CartLine.
 */
#include "Cart.h"

#include "CustomerBalances.h"
#include "Discounts.h"
#include "Sql.h"
#include "WallClock.h"

#include <QSqlQuery>
#include <QVariant>
#include <cmath>

namespace appserver {

namespace {

// A quantity must be finite, above 0 and at most maxLineQuantity; NaN and infinity fail the
// isfinite check.
bool quantityValid(double quantity)
{
    return std::isfinite(quantity) && quantity > 0 && quantity <= maxLineQuantity;
}

bool entryValid(const CartEntry &entry)
{
    // A price of 0 is accepted; the four rates are checked by ratesValid.
    return quantityValid(entry.miktar) && std::isfinite(entry.fiyat) && entry.fiyat >= 0
           && entry.fiyat <= maxUnitPrice && ratesValid(entry.rates);
}

// ISO timestamp with milliseconds, as written to sepet.eklenme and to sepet_silme.tarih.
QString now()
{
    return QDateTime::currentDateTime().toString(Qt::ISODateWithMs);
}

// Column positions follow the select in cartLines: 0 to 19 are the cart line (8 to 11 are the four
// rates) and 20 to 35 are the item as it stands now; changing that select means shifting these
// indexes.
CartLine readLine(const QSqlQuery &q)
{
    CartLine l;
    l.sirano = q.value(0).toInt();
    l.carino = q.value(1).toInt();
    l.stokno = q.value(2).toInt();
    l.barkod = q.value(3).toString();
    l.stokadi = q.value(4).toString();
    l.miktar = q.value(5).toDouble();
    l.birimfiyat = q.value(6).toDouble();
    l.kdv = q.value(7).toInt();
    for (int i = 0; i < 4; ++i)
        l.rates[i] = q.value(8 + i).toDouble();
    l.kampanya = q.value(12).toInt();
    l.sec = q.value(13).toInt();
    l.verenid = q.value(14).toInt();
    l.veren = q.value(15).toString();
    l.carikod = q.value(16).toString();
    l.cariadi = q.value(17).toString();
    l.aciklama = q.value(18).toString();
    l.eklenme = wallClock(q.value(19).toString());
    CartItem &s = l.item;
    for (int i = 0; i < 4; ++i)
        s.oem[i] = q.value(20 + i).toString();
    s.oemno = q.value(24).toString();
    s.digeradi = q.value(25).toString();
    s.marka = q.value(26).toString();
    s.model = q.value(27).toString();
    s.finishkod = q.value(28).toString();
    s.ureticikodu = q.value(29).toString();
    s.dpkod = q.value(30).toString();
    s.pkod = q.value(31).toString();
    s.anagrup = q.value(32).toString();
    s.ozelkod = q.value(33).toString();
    s.durum1 = q.value(34).toInt();
    s.kalan = q.value(35).toDouble();
    return l;
}

// Column order of the sepet_silme rows: removeLines appends seven values per line in this order,
// and clearCart divides by this count.
const QStringList removalColumns = {QStringLiteral("sepetsirano"), QStringLiteral("carino"), QStringLiteral("stokno"),
                                    QStringLiteral("miktar"), QStringLiteral("aciklama"), QStringLiteral("silen"),
                                    QStringLiteral("tarih")};

// Deletes the cart lines `where` names and records each in sepet_silme; returns the records'
// values. The record is made of what the delete itself removed, so a line another server adds or
// orders meanwhile is never deleted unrecorded, nor recorded without being deleted.
QVariantList removeLines(const QSqlDatabase &db, const QString &where, const QVariantList &values,
                         const QString &aciklama, int silen)
{
    // On PostgreSQL the lines are locked in the order an order locks them, and only those are
    // deleted: a line committed meanwhile may already be held by an order waiting for these.
    const QString lock = db.driverName() == u"QPSQL" ? QStringLiteral(" FOR UPDATE") : QString();
    QSqlQuery chosen = runSql(db, QStringLiteral("SELECT sirano FROM sepet WHERE %1 ORDER BY sirano").arg(where) + lock,
                              values);
    QList<int> lines;
    while (chosen.next())
        lines.append(chosen.value(0).toInt());
    // When nothing matches, no delete runs and the empty result tells the callers that nothing was
    // removed.
    if (lines.isEmpty())
        return {};
    // The numbers are written into the text by numberList. RETURNING gives back only the rows this
    // delete removed, so a line already gone is neither counted nor recorded.
    QSqlQuery gone = runSql(db, QStringLiteral("DELETE FROM sepet WHERE sirano IN (%1)"
                                               " RETURNING sirano, carino, stokno, miktar").arg(numberList(lines)));
    const QString at = now();
    QVariantList rows;
    // Each removed line adds its number, customer, item and quantity, then the reason, the remover
    // and one time shared by the whole batch.
    while (gone.next())
        rows << gone.value(0) << gone.value(1) << gone.value(2) << gone.value(3) << aciklama << silen << at;
    gone.finish();
    if (!rows.isEmpty())
        insertRows(db, QStringLiteral("sepet_silme"), removalColumns, rows);
    return rows;
}

} // namespace

QList<CartLine> cartLines(const QSqlDatabase &db, int carino)
{
    // Every cart view and every reload after a change runs this: keep it prepared.
    QSqlQuery &q = reusedQuery(db, QStringLiteral(
        "SELECT l.sirano, l.carino, l.stokno, l.barkod, l.stokadi, l.miktar, l.birimfiyat, l.kdv,"
        " l.ind1, l.ind2, l.ind3, l.ind4, l.kampanya, l.sec, COALESCE(l.verenid, 0), COALESCE(k.adi, ''),"
        " c.carikod, c.adi, l.aciklama, l.eklenme,"
        " s.oem1, s.oem2, s.oem3, s.oem4, s.oemno, s.digeradi, s.marka, s.model, s.finishkod, s.ureticikodu,"
        " s.dpkod, s.pkod, s.anagrup, s.ozelkod, s.durum1, s.kalan"
        " FROM sepet l JOIN cari c ON c.carino = l.carino JOIN stok s ON s.stokno = l.stokno"
        " LEFT JOIN kullanici k ON k.sirano = l.verenid"
        " WHERE l.carino = ? ORDER BY l.sirano"));
    execPrepared(q, {carino});
    QList<CartLine> lines;
    while (q.next())
        lines.append(readLine(q));
    // finish() releases the result so the reused query can run again on the next call.
    q.finish();
    return lines;
}

std::optional<int> addCartLine(Store &store, const UserAccount &user, const CartEntry &entry)
{
    if (!entryValid(entry))
        return std::nullopt;
    const QSqlDatabase db = store.database();
    if (!mayActFor(db, user, entry.carino))
        return std::nullopt;
    const std::optional<StockItem> item = findStockItem(db, entry.stokno);
    if (!item)
        return std::nullopt;
    // A representative's price and rates are kept as sent; for anyone else the customer's price
    // for the item from CustomerDiscounts replaces them.
    double price = entry.fiyat;
    Rates rates = entry.rates;
    if (!user.representative()) {
        const ItemPrice own = CustomerDiscounts::load(db, entry.carino).priceOf(*item);
        price = own.fiyat;
        rates = own.rates;
    }
    // sec is written as 1, so a new line starts out selected; verenid records who added it.
    QSqlQuery q = runSql(db, QStringLiteral(
        "INSERT INTO sepet (carino, stokno, barkod, stokadi, miktar, birimfiyat, kdv, ind1, ind2, ind3, ind4,"
        " kampanya, sec, verenid, eklenme) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1, ?, ?) RETURNING sirano"),
        {entry.carino, entry.stokno, item->barkod, item->adi, entry.miktar, price, item->kdv, rates[0], rates[1],
         rates[2], rates[3], int(item->kampanya), user.sirano, now()});
    // When no row comes back, nothing is answered.
    return q.next() ? std::optional<int>(q.value(0).toInt()) : std::nullopt;
}

bool updateCartLine(Store &store, const UserAccount &user, int sirano, const CartEntry &entry)
{
    if (!entryValid(entry))
        return false;
    const QSqlDatabase db = store.database();
    if (!mayActFor(db, user, entry.carino))
        return false;
    // Representatives may change the quantity, price and rates; others may change only the
    // quantity, and the stored price stays.
    QSqlQuery q = user.representative()
        ? runSql(db, QStringLiteral("UPDATE sepet SET miktar = ?, birimfiyat = ?, ind1 = ?, ind2 = ?, ind3 = ?, ind4 = ?"
                                    " WHERE sirano = ? AND carino = ?"),
                 {entry.miktar, entry.fiyat, entry.rates[0], entry.rates[1], entry.rates[2], entry.rates[3], sirano,
                  entry.carino})
        : runSql(db, QStringLiteral("UPDATE sepet SET miktar = ? WHERE sirano = ? AND carino = ?"),
                 {entry.miktar, sirano, entry.carino});
    // Matching on both sirano and carino means a line of another customer updates no row, and the
    // call answers false.
    return q.numRowsAffected() == 1;
}

bool deleteCartLine(Store &store, const UserAccount &user, int carino, int sirano, const QString &aciklama)
{
    const QSqlDatabase db = store.database();
    if (!mayActFor(db, user, carino))
        return false;
    WriteTransaction transaction(db);
    // The reason is cut to 500 characters; when no line was removed, the function returns before
    // the commit.
    const QVariantList gone = removeLines(db, QStringLiteral("sirano = ? AND carino = ?"), {sirano, carino},
                                          aciklama.left(500), user.sirano);
    if (gone.isEmpty())
        return false;
    transaction.commit();
    return true;
}

int clearCart(Store &store, const UserAccount &user, int carino)
{
    const QSqlDatabase db = store.database();
    if (!mayActFor(db, user, carino))
        return 0;
    WriteTransaction transaction(db);
    const QVariantList gone = removeLines(db, QStringLiteral("carino = ?"), {carino},
                                          QStringLiteral("Tüm sepet silindi"), user.sirano);
    transaction.commit();
    // removeLines returns seven values per line, so 21 values mean 3 lines were cleared.
    return int(gone.size() / removalColumns.size());
}

bool setCartSelection(Store &store, int sirano, int sec)
{
    // Only 0 or 1 is accepted; the answer is true only when exactly one line changed, so an
    // unknown sirano answers false.
    if (sec != 0 && sec != 1)
        return false;
    return runSql(store.database(), QStringLiteral("UPDATE sepet SET sec = ? WHERE sirano = ?"), {sec, sirano})
               .numRowsAffected() == 1;
}

} // namespace appserver
