/*
 * Reads a customer's orders and order lines for display. previousOrders and orderFooter run their
 * own queries. Every line query goes through linesWhere, which appends a WHERE and ORDER BY
 * fragment to lineSelect and turns each row into an OrderLineView with lineFrom. Stored timestamps
 * pass through wallClock, and stored states are forced into the OrderState range.
 */
#include "OrderHistory.h"

#include "Sql.h"
#include "WallClock.h"

#include <QSqlQuery>
#include <QVariant>

namespace appserver {

using namespace Qt::StringLiterals;

namespace {

QDateTime stamp(const QVariant &value)
{
    return wallClock(value.toString());
}

OrderState stateOf(const QVariant &value)
{
    // A stored value below Received becomes Received and one above Shipped becomes Shipped, so
    // every order gets a state within the enum's range.
    return OrderState(std::clamp(value.toInt(), int(OrderState::Received), int(OrderState::Shipped)));
}

// The trailing space lets a condition be appended directly. A line with no sepetsirano reports its
// own sirano, a line with no ilkfiyat reports its birimfiyat as the first price, and missing user,
// delivery and cargo names become empty.
const QString lineSelect = QStringLiteral(
    "SELECT l.sirano, COALESCE(l.sepetsirano, l.sirano), l.idno, o.carino, l.stokno, l.kdv, COALESCE(o.verenid, 0),"
    " o.teslimid, o.kargoid, s.durum1, o.tarih, l.barkod, l.stokadi, o.aciklama, COALESCE(u.adi, ''), c.carikod,"
    " c.adi, COALESCE(t.adi, ''), COALESCE(k.adi, ''), l.miktar, l.birimfiyat, COALESCE(l.ilkfiyat, l.birimfiyat),"
    " l.teslimedilen, l.iptal, l.ind1, l.ind2, l.ind3, l.ind4, l.tutar, l.indirimtutar, l.netbirimfiyat,"
    " l.vergitutari, l.nettutar, s.kalan, s.alinansiparis, s.verilensiparis, s.finishkod, s.oemno, s.ureticikodu,"
    " s.digeradi, s.dpkod, s.pkod, s.marka, s.model, s.anagrup, s.ozelkod, s.oem1, s.oem2, s.oem3, s.oem4"
    " FROM siparis_satir l JOIN siparis o ON o.idno = l.idno JOIN stok s ON s.stokno = l.stokno"
    " JOIN cari c ON c.carino = o.carino LEFT JOIN kullanici u ON u.sirano = o.verenid"
    " LEFT JOIN teslim_cinsi t ON t.id = o.teslimid LEFT JOIN kargo_cinsi k ON k.id = o.kargoid ");

// Reads lineSelect's 50 columns by position through the counter i: 11 single fields, 8 texts, 17
// numbers and 14 item texts. The pointer lists must keep the select's column order; for example,
// s.kalan lands in eldeki and s.durum1 in stokDurum.
OrderLineView lineFrom(const QSqlQuery &q)
{
    OrderLineView l;
    int i = 0;
    const auto next = [&] { return q.value(i++); };
    l.sirano = next().toInt();
    l.sepetsirano = next().toInt();
    l.idno = next().toInt();
    l.carino = next().toInt();
    l.stokno = next().toInt();
    l.kdv = next().toInt();
    l.verenid = next().toInt();
    l.teslimid = next().toInt();
    l.kargoid = next().toInt();
    l.stokDurum = next().toInt();
    l.verilis = stamp(next());
    for (QString *text : {&l.barkod, &l.stokadi, &l.aciklama, &l.veren, &l.carikod, &l.cariadi, &l.teslim, &l.kargo})
        *text = next().toString();
    for (double *number : {&l.miktar, &l.birimfiyat, &l.ilkfiyat, &l.teslimedilen, &l.iptal, &l.rates[0], &l.rates[1],
                           &l.rates[2], &l.rates[3], &l.tutar, &l.indirimTutar, &l.netBirimFiyat, &l.vergiTutari,
                           &l.netTutar, &l.eldeki, &l.alinanSiparis, &l.verilenSiparis})
        *number = next().toDouble();
    for (QString *text : {&l.finishkod, &l.oemno, &l.ureticikodu, &l.digeradi, &l.dpkod, &l.pkod, &l.marka, &l.model,
                          &l.anagrup, &l.ozelkod, &l.oem[0], &l.oem[1], &l.oem[2], &l.oem[3]})
        *text = next().toString();
    return l;
}

QList<OrderLineView> linesWhere(const QSqlDatabase &db, const QString &condition, const QVariantList &values)
{
    // The condition must begin with WHERE, because lineSelect ends after its joins.
    QSqlQuery q = runSql(db, lineSelect + condition, values);
    QList<OrderLineView> lines;
    while (q.next())
        lines.append(lineFrom(q));
    return lines;
}

} // namespace

QList<OrderSummary> previousOrders(const QSqlDatabase &db, int carino)
{
    // The customer number is bound twice: first for the subquery that sums tax and net per order,
    // then for the outer WHERE. Orders without lines get 0 for both. Newest orders come first,
    // with ties broken by the higher idno.
    QSqlQuery q = runSql(db, QStringLiteral(
        "SELECT o.idno, o.carino, COALESCE(o.verenid, 0), o.tarih, COALESCE(k.adi, ''), COALESCE(t.adi, ''),"
        " COALESCE(u.adi, ''), c.carikod, c.adi, COALESCE(f.adi, ''), o.aciklama, o.alannotu, o.durum,"
        " COALESCE(a.vergi, 0), COALESCE(a.net, 0)"
        " FROM siparis o JOIN cari c ON c.carino = o.carino"
        " LEFT JOIN (SELECT l.idno, SUM(l.vergitutari) AS vergi, SUM(l.nettutar) AS net FROM siparis_satir l"
        "   JOIN siparis s ON s.idno = l.idno WHERE s.carino = ? GROUP BY l.idno) a ON a.idno = o.idno"
        " LEFT JOIN kargo_cinsi k ON k.id = o.kargoid LEFT JOIN teslim_cinsi t ON t.id = o.teslimid"
        " LEFT JOIN kullanici u ON u.sirano = o.verenid LEFT JOIN kargo_firma f ON f.sirano = o.kargofirma"
        " WHERE o.carino = ? ORDER BY o.tarih DESC, o.idno DESC"), {carino, carino});
    QList<OrderSummary> orders;
    while (q.next()) {
        OrderSummary o;
        o.idno = q.value(0).toInt();
        o.carino = q.value(1).toInt();
        o.verenid = q.value(2).toInt();
        o.tarih = stamp(q.value(3));
        o.kargo = q.value(4).toString();
        o.teslim = q.value(5).toString();
        o.veren = q.value(6).toString();
        o.carikod = q.value(7).toString();
        o.cariadi = q.value(8).toString();
        o.kargoadi = q.value(9).toString();
        o.verenNotu = q.value(10).toString();
        o.alanNotu = q.value(11).toString();
        o.durum = stateOf(q.value(12));
        o.vergi = roundMoney(q.value(13).toDouble());
        o.netTutar = roundMoney(q.value(14).toDouble());
        orders.append(o);
    }
    return orders;
}

QList<OrderLineView> orderLines(const QSqlDatabase &db, int carino, int idno)
{
    // Lines of one order, checked against the customer, in line-number order.
    return linesWhere(db, QStringLiteral("WHERE o.carino = ? AND l.idno = ? ORDER BY l.sirano"), {carino, idno});
}

// A line with something left to deliver. Half a cent absorbs the floating-point rest of quantities
// that add up to nothing.
const QLatin1StringView openLine{"l.miktar - l.teslimedilen - l.iptal > 0.005"};

QList<OrderLineView> openBalances(const QSqlDatabase &db, int carino)
{
    // Open lines of the customer, oldest order first; openOrderLineCount counts the same lines
    // with the same condition.
    return linesWhere(db, u"WHERE o.carino = ? AND "_s + openLine + u" ORDER BY o.tarih, l.sirano"_s, {carino});
}

int openOrderLineCount(const QSqlDatabase &db, int carino)
{
    return scalarSql(db, u"SELECT COUNT(*) FROM siparis_satir l JOIN siparis o ON o.idno = l.idno"
                         " WHERE o.carino = ? AND "_s + openLine, {carino}, 0).toInt();
}

QList<OrderLineView> allOrderLines(const QSqlDatabase &db, int carino, int stokno)
{
    // A stokno of 0 or less lists the lines of every item, newest order first.
    if (stokno > 0)
        return linesWhere(db, QStringLiteral("WHERE o.carino = ? AND l.stokno = ? ORDER BY o.tarih DESC, l.sirano"),
                          {carino, stokno});
    return linesWhere(db, QStringLiteral("WHERE o.carino = ? ORDER BY o.tarih DESC, l.sirano"), {carino});
}

std::optional<OrderLineView> orderLine(const QSqlDatabase &db, int sirano)
{
    // sirano picks one line; when there is no row, nothing is returned.
    const QList<OrderLineView> lines = linesWhere(db, QStringLiteral("WHERE l.sirano = ?"), {sirano});
    if (lines.isEmpty())
        return std::nullopt;
    return lines.first();
}

std::optional<OrderFooter> orderFooter(const QSqlDatabase &db, int carino, int idno)
{
    QSqlQuery q = runSql(db, QStringLiteral(
        "SELECT o.aciklama, o.durum, COALESCE(u.adi, ''), COALESCE(f.adi, ''), o.alannotu, COALESCE(t.adi, ''),"
        " COALESCE(k.adi, ''), o.saticinotu, o.carino FROM siparis o"
        " LEFT JOIN kargo_cinsi k ON k.id = o.kargoid LEFT JOIN teslim_cinsi t ON t.id = o.teslimid"
        " LEFT JOIN kullanici u ON u.sirano = o.verenid LEFT JOIN kargo_firma f ON f.sirano = o.kargofirma"
        " WHERE o.idno = ?"), {idno});
    // A carino of 0 skips the owner check; otherwise an order of another customer gives nothing,
    // just as a missing order does.
    if (!q.next() || (carino != 0 && q.value(8).toInt() != carino))
        return std::nullopt;
    // The state is clamped and turned into its text; the remaining values follow the select's
    // column order.
    return OrderFooter{q.value(0).toString(), orderStateText(stateOf(q.value(1))), q.value(2).toString(),
                       q.value(3).toString(), q.value(4).toString(), q.value(5).toString(), q.value(6).toString(),
                       q.value(7).toString()};
}

} // namespace appserver
