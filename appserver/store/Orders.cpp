/*
 * Places a customer's order from the cart lines marked as selected. saveOrder first checks the
 * note length, the user's right to act for the customer and the shipping choice. Then, inside one
 * full-durability write transaction, it reads the selected lines and writes the order header with
 * its line count and total. It copies each line into siparis_satir, deletes it from the cart, and
 * raises each item's alinansiparis by the line's quantity. Every early return after the
 * transaction opens comes before commit().
 */
#include "Orders.h"

#include "Cart.h"
#include "Sql.h"

#include <QSqlQuery>
#include <QVariant>
#include <algorithm>

namespace appserver {

namespace {

// True when the COUNT(*) query's single value is above zero.
bool exists(const QSqlDatabase &db, const QString &sql, const QVariantList &values)
{
    return scalarSql(db, sql, values, 0).toInt() > 0;
}

// The delivery kind must exist, and the firm must exist with the requested cargo kind as its own.
// A firm of another kind fails even when both ids exist.
bool shippingValid(const QSqlDatabase &db, const OrderRequest &r)
{
    return exists(db, QStringLiteral("SELECT COUNT(*) FROM teslim_cinsi WHERE id = ?"), {r.teslim})
           && exists(db, QStringLiteral("SELECT COUNT(*) FROM kargo_firma WHERE sirano = ? AND kargocinsi = ?"),
                     {r.kargoFirma, r.kargo});
}

struct SelectedLine {
    int sirano = 0, stokno = 0, kdv = 0, verenid = 0;
    QString barkod, stokadi, eklenme;
    double miktar = 0, birimfiyat = 0;
    Rates rates{};
};

// Reads the cart lines with sec = 1 in sirano order, with their four rates from ind1 to ind4. A
// missing verenid comes back as 0.
QList<SelectedLine> selectedLines(const QSqlDatabase &db, DatabaseKind backend, int carino)
{
    // On PostgreSQL a second order of the same cart waits here and then sees the lines gone.
    const QString lock = backend == DatabaseKind::PostgreSQL ? QStringLiteral(" FOR UPDATE") : QString();
    QSqlQuery q = runSql(db, QStringLiteral(
        "SELECT sirano, stokno, kdv, COALESCE(verenid, 0), barkod, stokadi, eklenme, miktar, birimfiyat,"
        " ind1, ind2, ind3, ind4 FROM sepet WHERE carino = ? AND sec = 1 ORDER BY sirano") + lock, {carino});
    QList<SelectedLine> lines;
    while (q.next()) {
        SelectedLine l{q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt(),
                       q.value(4).toString(), q.value(5).toString(), q.value(6).toString(),
                       q.value(7).toDouble(), q.value(8).toDouble(), {}};
        // Columns 9 to 12 are ind1 to ind4, so rate i sits at column 9 + i.
        for (int i = 0; i < 4; ++i)
            l.rates[i] = q.value(9 + i).toDouble();
        lines.append(l);
    }
    return lines;
}

// Writes one order line, computing its amounts with computeLine from quantity, unit price, rates
// and VAT rate, the same call saveOrder uses for the header total, so lines and total agree. The
// cart line's sirano becomes sepetsirano, and a verenid of 0 is stored as NULL.
void insertLine(const QSqlDatabase &db, int idno, const SelectedLine &l)
{
    const LineAmounts a = computeLine(l.miktar, l.birimfiyat, l.rates, l.kdv);
    runSql(db, QStringLiteral(
        "INSERT INTO siparis_satir (idno, sepetsirano, stokno, barkod, stokadi, miktar, birimfiyat, kdv,"
        " ind1, ind2, ind3, ind4, tutar, indirimtutar, netbirimfiyat, vergitutari, nettutar, verenid, eklenme)"
        " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {idno, l.sirano, l.stokno, l.barkod, l.stokadi, l.miktar, l.birimfiyat, l.kdv, l.rates[0], l.rates[1],
         l.rates[2], l.rates[3], a.tutar, a.indirimTutar, a.netBirimFiyat, a.vergiTutari, a.netTutar,
         l.verenid == 0 ? QVariant() : QVariant(l.verenid), l.eklenme});
}

} // namespace

std::optional<int> saveOrder(Store &store, const UserAccount &user, const OrderRequest &request)
{
    // Checked before any database work; a note of exactly maxOrderNoteLength characters is still
    // accepted.
    if (request.aciklama.size() > maxOrderNoteLength)
        return std::nullopt;
    const QSqlDatabase db = store.database();
    if (!mayActFor(db, user, request.carino) || !shippingValid(db, request))
        return std::nullopt;

    // Reading the cart, writing the order and updating stock all happen inside this transaction,
    // so the row lock taken in selectedLines holds until commit.
    WriteTransaction transaction(db, WriteTransaction::Durability::Full);
    QList<SelectedLine> lines = selectedLines(db, store.backend(), request.carino);
    // An empty selection yields no order, including one left empty by a concurrent order that took
    // the lines first.
    if (lines.isEmpty())
        return std::nullopt;
    // The header total is each line's net plus VAT, rounded after every addition. For example,
    // lines of 10.00 + 1.80 and 5.50 + 0.99 give 18.29.
    double total = 0;
    for (const SelectedLine &l : std::as_const(lines)) {
        const LineAmounts a = computeLine(l.miktar, l.birimfiyat, l.rates, l.kdv);
        total = roundMoney(total + a.netTutar + a.vergiTutari);
    }
    QSqlQuery order = runSql(db, QStringLiteral(
        "INSERT INTO siparis (carino, verenid, tarih, teslimid, kargoid, kargofirma, aciklama, satirsayisi, toplam)"
        " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?) RETURNING idno"),
        {request.carino, user.sirano, QDateTime::currentDateTime().toString(Qt::ISODateWithMs), request.teslim,
         request.kargo, request.kargoFirma, request.aciklama, int(lines.size()), total});
    // RETURNING must yield the new idno; without a row there is no order to attach the lines to.
    if (!order.next())
        return std::nullopt;
    const int idno = order.value(0).toInt();
    // Releases the insert's result before the line statements run on the same connection.
    order.finish();

    for (const SelectedLine &l : std::as_const(lines)) {
        insertLine(db, idno, l);
        // Each selected line must delete exactly one cart row; if the row is already gone, the
        // order is abandoned before commit.
        if (runSql(db, QStringLiteral("DELETE FROM sepet WHERE sirano = ?"), {l.sirano}).numRowsAffected() != 1)
            return std::nullopt;
    }
    // Items in a fixed order, so two orders never wait on each other's rows.
    std::sort(lines.begin(), lines.end(), [](const auto &a, const auto &b) { return a.stokno < b.stokno; });
    // Adds each line's quantity to its item's open sales orders; two lines of the same item add
    // twice.
    for (const SelectedLine &l : std::as_const(lines))
        runSql(db, QStringLiteral("UPDATE stok SET alinansiparis = alinansiparis + ? WHERE stokno = ?"),
               {l.miktar, l.stokno});
    transaction.commit();
    return idno;
}

} // namespace appserver
