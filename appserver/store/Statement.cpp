/*
 * Reads a customer's statement, balance, invoice lines and totals, and collection entries, each
 * with one parameterised runSql query whose rows are copied into plain structs by column position.
 * invoiceTotals chains invoiceLines and totalsOf, so the totals are summed from the same rows the
 * lines come from. The calls share no state.
 */
#include "Statement.h"

#include "Pricing.h"
#include "Sql.h"

#include <QSqlQuery>
#include <QVariant>

namespace appserver {

namespace {

QDate day(const QVariant &value)
{
    // Keeps the first ten characters of the value's text, so a timestamp with a time part still
    // parses as its yyyy-MM-dd day. An empty value, such as the COALESCE(o.tarih, '') fallback,
    // gives an invalid QDate.
    return QDate::fromString(value.toString().left(10), Qt::ISODate);
}

} // namespace

QList<StatementLine> statement(const QSqlDatabase &db, int carino)
{
    QSqlQuery q = runSql(db, QStringLiteral(
        "SELECT tarih, turadi, evrak, kur, aciklama, borc, alacak, belgeno FROM cari_hareket"
        " WHERE carino = ? ORDER BY tarih, hareketno"), {carino});
    QList<StatementLine> lines;
    while (q.next()) {
        lines.append({carino, day(q.value(0)), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                      q.value(4).toString(), q.value(5).toDouble(), q.value(6).toDouble(), q.value(7).toInt()});
    }
    return lines;
}

std::optional<double> customerBalance(const QSqlDatabase &db, int carino)
{
    QSqlQuery q = runSql(db, QStringLiteral("SELECT bakiye FROM cari_bakiye WHERE carino = ?"), {carino});
    if (!q.next())
        return std::nullopt;
    return roundMoney(q.value(0).toDouble());
}

QList<InvoiceLine> invoiceLines(const QSqlDatabase &db, int carino, int faturano)
{
    // Filtering on carino as well means another customer's invoice returns no lines. Columns 0 to
    // 20, up to h.masraf2, are left to movementAt, and the invoice's own fields start at 21, so a
    // column added in that head moves every index below.
    QSqlQuery q = runSql(db, QStringLiteral(
        "SELECT f.tarih, h.vade, f.turadi, h.evrakseri, s.barkod, c.carikod, f.satici, h.evraksira, h.miktar,"
        " h.birimfiyat, h.kdv, h.indirim1, h.indirim2, h.indirim3, h.indirim4, h.indirim5, h.indirim6, h.indirim7,"
        " h.indirim8, h.masraf1, h.masraf2, f.faturano, f.carino, COALESCE(f.idno, 0), f.vadegun, f.evrakno,"
        " f.irsaliyeno, s.oemno, s.adi, s.finishkod, s.marka, s.model, s.anagrup, s.ozelkod, s.birim, s.ureticikodu,"
        " s.dpkod, s.pkod, s.digeradi, COALESCE(o.tarih, '')"
        " FROM stok_hareket h JOIN fatura f ON f.faturano = h.faturano JOIN stok s ON s.stokno = h.stokno"
        " JOIN cari c ON c.carino = f.carino LEFT JOIN siparis o ON o.idno = f.idno"
        " WHERE f.faturano = ? AND f.carino = ? ORDER BY h.harno"), {faturano, carino});
    QList<InvoiceLine> lines;
    while (q.next()) {
        InvoiceLine l;
        l.m = movementAt(q);
        l.faturano = q.value(21).toInt();
        l.carino = q.value(22).toInt();
        l.idno = q.value(23).toInt();
        l.vadegun = q.value(24).toInt();
        // The pointer list must follow the select order from f.evrakno to s.digeradi, which are
        // columns 25 to 38. Afterwards i is 39, the order date.
        int i = 25;
        for (QString *text : {&l.evrakno, &l.irsaliyeno, &l.oemno, &l.stokadi, &l.finishkod, &l.marka, &l.model,
                              &l.anagrup, &l.ozelkod, &l.birim, &l.ureticikodu, &l.dpkod, &l.pkod, &l.digeradi})
            *text = q.value(i++).toString();
        l.siparisTarihi = day(q.value(i));
        lines.append(l);
    }
    return lines;
}

InvoiceTotals totalsOf(const QList<StockMovement> &lines)
{
    InvoiceTotals t;
    for (const StockMovement &m : lines) {
        // Each sum is rounded after every line rather than once at the end. An empty list gives
        // all zeros.
        t.toplam = roundMoney(t.toplam + m.tlTutar());
        t.toplamIndirim = roundMoney(t.toplamIndirim + m.toplamIndirim());
        t.matrah = roundMoney(t.matrah + m.netTlTutar());
        t.kdvTutar = roundMoney(t.kdvTutar + m.tlVergi());
        t.kdvDahil = roundMoney(t.kdvDahil + m.kdvDahilTutar());
    }
    return t;
}

std::optional<InvoiceTotals> invoiceTotals(const QSqlDatabase &db, int faturano)
{
    // carino is looked up first because invoiceLines needs it. A missing invoice leaves
    // scalarSql's invalid fallback, which isNull reports. An invoice with no lines gives zero
    // totals, not nullopt.
    const QVariant carino = scalarSql(db, QStringLiteral("SELECT carino FROM fatura WHERE faturano = ?"), {faturano});
    if (carino.isNull())
        return std::nullopt;
    QList<StockMovement> movements;
    for (const InvoiceLine &l : invoiceLines(db, carino.toInt(), faturano))
        movements.append(l.m);
    return totalsOf(movements);
}

QList<CollectionEntry> collectionEntries(const QSqlDatabase &db, int tahsilatno)
{
    QSqlQuery q = runSql(db, QStringLiteral(
        "SELECT t.tarih, s.vade, t.turu, s.cins, t.evrakno, s.aciklama, s.ref, s.saat, s.tutar"
        " FROM tahsilat_satir s JOIN tahsilat t ON t.tahsilatno = s.tahsilatno"
        " WHERE s.tahsilatno = ? ORDER BY s.satirno"), {tahsilatno});
    QList<CollectionEntry> entries;
    while (q.next()) {
        entries.append({day(q.value(0)), day(q.value(1)), q.value(2).toString(), q.value(3).toString(),
                        q.value(4).toString(), q.value(5).toString(), q.value(6).toString(), q.value(7).toString(),
                        q.value(8).toDouble()});
    }
    return entries;
}

int virtualPosNumber(const QSqlDatabase &db, int tahsilatno)
{
    // COALESCE maps a stored NULL to 0 and the fallback maps a missing collection to 0, so both
    // read alike.
    return scalarSql(db, QStringLiteral("SELECT COALESCE(sanalposno, 0) FROM tahsilat WHERE tahsilatno = ?"),
                     {tahsilatno}, 0).toInt();
}

} // namespace appserver
