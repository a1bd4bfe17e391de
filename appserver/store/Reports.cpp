/*
 * Builds the report lists from orders and stock movements. Each report binds its scope's condition
 * values first, then the day range as ISO text bounds, and rounds money with roundMoney after
 * every addition. Movement rows are signed by signOf, so sales return invoices subtract. soldItems
 * groups the rows by item, and customerDocuments groups consecutive rows by document number and
 * type.
 */
#include "Reports.h"

#include "Movements.h"
#include "OrderState.h"
#include "Pricing.h"
#include "Sql.h"

#include <QSqlQuery>
#include <QVariant>

namespace appserver {

namespace {

const QString returnInvoice = QStringLiteral("Satış İade Faturası");

// Timestamps are stored as ISO text, so a day range is a range of text.
QVariantList rangeValues(const DayRange &range)
{
    // The upper bound is the day after `to` and is compared with <, so a range ending on day D
    // keeps every timestamp up to the end of D, whatever its time.
    return {range.from.toString(Qt::ISODate), range.to.addDays(1).toString(Qt::ISODate)};
}

// The amount columns of a movement, from `first` on: quantity, unit price, VAT, eight rates, two expenses.
const QString movementAmounts = QStringLiteral(
    "h.miktar, h.birimfiyat, h.kdv, h.indirim1, h.indirim2, h.indirim3, h.indirim4, h.indirim5, h.indirim6,"
    " h.indirim7, h.indirim8, h.masraf1, h.masraf2");

// Reads the thirteen columns of movementAmounts from `first` on: quantity, price and VAT, indirim1
// to indirim8 at first + 3 to first + 10, then the two expenses at first + 11 and first + 12.
StockMovement readAmounts(const QSqlQuery &q, int first)
{
    StockMovement m;
    m.miktar = q.value(first).toDouble();
    m.birimfiyat = q.value(first + 1).toDouble();
    m.kdv = q.value(first + 2).toInt();
    for (int i = 0; i < 8; ++i)
        m.indirim[i] = q.value(first + 3 + i).toDouble();
    m.masraf1 = q.value(first + 11).toDouble();
    m.masraf2 = q.value(first + 12).toDouble();
    return m;
}

// Only the sales return invoice subtracts; every other movement type counts as positive.
int signOf(const QString &turu)
{
    return turu == returnInvoice ? -1 : 1;
}

} // namespace

QList<ReceivedOrder> receivedOrders(const QSqlDatabase &db, const CustomerScope &scope, const DayRange &range)
{
    // An empty range or scope answers nothing without querying.
    if (range.isEmpty() || scope.isEmpty())
        return {};
    QVariantList values;
    // The scope appends its own bound values first, so they precede the range values, matching the
    // order of the placeholders in the SQL.
    const QString inScope = scope.condition(QStringLiteral("c"), values);
    values += rangeValues(range);
    QSqlQuery q = runSql(db, QStringLiteral(
        "SELECT COALESCE(t.adi, ''), s.idno, s.carino, COALESCE(s.verenid, 0), s.tarih, COALESCE(kc.adi, ''),"
        " COALESCE(tc.adi, ''), COALESCE(k.adi, ''), c.carikod, c.adi, s.durum, COALESCE(kf.adi, ''),"
        " COALESCE((SELECT SUM(l.vergitutari) FROM siparis_satir l WHERE l.idno = s.idno), 0),"
        " COALESCE((SELECT SUM(l.nettutar) FROM siparis_satir l WHERE l.idno = s.idno), 0)"
        " FROM siparis s JOIN cari c ON c.carino = s.carino LEFT JOIN temsilci t ON t.temsilcino = c.temsilcino"
        " LEFT JOIN kullanici k ON k.sirano = s.verenid LEFT JOIN kargo_cinsi kc ON kc.id = s.kargoid"
        " LEFT JOIN teslim_cinsi tc ON tc.id = s.teslimid LEFT JOIN kargo_firma kf ON kf.sirano = s.kargofirma"
        " WHERE %1 AND s.tarih >= ? AND s.tarih < ? ORDER BY 1, s.tarih, s.idno").arg(inScope), values);
    QList<ReceivedOrder> rows;
    while (q.next()) {
        ReceivedOrder o;
        o.saticiadi = q.value(0).toString();
        o.idno = q.value(1).toInt();
        o.carino = q.value(2).toInt();
        o.verenidno = q.value(3).toInt();
        o.tarih = QDateTime::fromString(q.value(4).toString(), Qt::ISODateWithMs);
        o.kargo = q.value(5).toString();
        o.teslim = q.value(6).toString();
        o.veren = q.value(7).toString();
        o.carikod = q.value(8).toString();
        o.cariadi = q.value(9).toString();
        // durum is stored as the enum's number and shown as its label.
        o.durum = orderStateText(OrderState(q.value(10).toInt()));
        o.kargoadi = q.value(11).toString();
        o.vergi = roundMoney(q.value(12).toDouble());
        o.nettutar = roundMoney(q.value(13).toDouble());
        // The total is the rounded net plus the rounded VAT, each summed by the query and rounded
        // once on reading.
        o.tutar = roundMoney(o.nettutar + o.vergi);
        rows.append(o);
    }
    return rows;
}

QList<SoldItem> soldItems(const QSqlDatabase &db, const CustomerScope &scope, const DayRange &range)
{
    if (range.isEmpty() || scope.isEmpty())
        return {};
    QVariantList values;
    const QString inScope = scope.condition(QStringLiteral("c"), values);
    // The two invoice types fill the IN (?, ?) placeholders, after the scope's values and before
    // the range.
    values << salesInvoice << returnInvoice;
    values += rangeValues(range);
    QSqlQuery q = runSql(db, QStringLiteral(
        "SELECT h.stokno, s.barkod, s.stokkodu, s.adi, s.anagrup, h.turu, %1"
        " FROM stok_hareket h JOIN stok s ON s.stokno = h.stokno JOIN cari c ON c.carino = h.carino"
        " WHERE %2 AND h.turu IN (?, ?) AND h.tarih >= ? AND h.tarih < ?").arg(movementAmounts, inScope), values);
    // Maps each item number to its position in items, so each item gets exactly one entry, placed
    // where its first row appears.
    QHash<int, qsizetype> index;
    QList<SoldItem> items;
    while (q.next()) {
        const int stokno = q.value(0).toInt();
        if (!index.contains(stokno)) {
            index.insert(stokno, items.size());
            items.append({q.value(1).toString(), q.value(2).toString(), q.value(3).toString(), q.value(4).toString()});
        }
        SoldItem &item = items[index.value(stokno)];
        // A return's amounts are negated, so an item returned in full nets to zero.
        const int sign = signOf(q.value(5).toString());
        const StockMovement m = readAmounts(q, 6);
        item.miktar += sign * m.miktar;
        item.nettutar = roundMoney(item.nettutar + sign * m.netTlTutar());
        item.vergi = roundMoney(item.vergi + sign * m.tlVergi());
        item.tutar = roundMoney(item.tutar + sign * m.kdvDahilTutar());
    }
    // Sorts by highest amount first; stable_sort keeps items with equal totals in first-seen
    // order.
    std::stable_sort(items.begin(), items.end(), [](const SoldItem &a, const SoldItem &b) { return a.tutar > b.tutar; });
    return items;
}

QList<CustomerDocument> customerDocuments(const QSqlDatabase &db, int carino, const DayRange &range)
{
    if (range.isEmpty())
        return {};
    QVariantList values{carino};
    values += rangeValues(range);
    QSqlQuery q = runSql(db, QStringLiteral(
        "SELECT h.tarih, h.vade, h.turu, h.evrakseri, h.evraksira, h.satici, %1 FROM stok_hareket h"
        " WHERE h.carino = ? AND h.tarih >= ? AND h.tarih < ? ORDER BY h.tarih, h.evrakseri, h.evraksira, h.harno")
                             .arg(movementAmounts), values);
    QList<CustomerDocument> documents;
    QString lastKey;
    while (q.next()) {
        // Consecutive rows with the same document number and type merge into one document; a
        // change in either starts a new one.
        const QString evrak = q.value(3).toString() + u'-' + q.value(4).toString();
        const QString turu = q.value(2).toString();
        if (evrak + turu != lastKey) {
            // The date and due date come from the document's first row; the first ten characters
            // of tarih are its date part.
            documents.append({QDate::fromString(q.value(0).toString().left(10), Qt::ISODate),
                              QDate::fromString(q.value(1).toString(), Qt::ISODate), turu, evrak, q.value(5).toString()});
            lastKey = evrak + turu;
        }
        CustomerDocument &d = documents.last();
        const int sign = signOf(turu);
        const StockMovement m = readAmounts(q, 6);
        d.net = roundMoney(d.net + sign * m.netTlTutar());
        d.vergi = roundMoney(d.vergi + sign * m.tlVergi());
        d.toplam = roundMoney(d.toplam + sign * m.kdvDahilTutar());
    }
    return documents;
}

std::optional<int> representativeNamed(const QSqlDatabase &db, const QString &name)
{
    // Searches both tables. UNION merges equal numbers, and a user without a representative number
    // is skipped.
    const QVariant no = scalarSql(db, QStringLiteral(
        "SELECT temsilcino FROM temsilci WHERE adi = ?"
        " UNION SELECT temsilcino FROM kullanici WHERE adi = ? AND temsilcino IS NOT NULL"), {name, name});
    // An invalid value means neither table has the name.
    if (!no.isValid())
        return std::nullopt;
    return no.toInt();
}

} // namespace appserver
