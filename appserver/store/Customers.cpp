/*
 * Lists customers as CustomerRow records under a CustomerScope, and counts their carts and orders.
 * searchCustomers, customersByKind and findCustomer each build a WHERE fragment with its values
 * and pass it to listCustomers. listCustomers adds the scope condition and the row limit, reads
 * each row with readCustomer, then fills in balances, cart values and order counts with
 * addFigures. customerColumns and readCustomer must list the same columns in the same order,
 * because readCustomer reads by position.
 */
#include "Customers.h"

#include "Pricing.h"
#include "Sql.h"
#include "TextFold.h"

#include <QSqlQuery>
#include <QVariant>

namespace appserver {

namespace {

// Thirty columns. A customer with no representative gets an empty representative name, and one
// whose profile has no default rule gets a discount of 0.
const QString customerColumns = QStringLiteral(
    "c.carino, c.carikod, c.adi, COALESCE(t.adi, ''), c.ozelkod, c.kod1, c.kod2, c.kod3, c.kod4, c.kod5,"
    " c.tel1, c.tel2, c.ilce, c.sehir, c.gsm, c.yetkili,"
    " COALESCE(r.ind1, 0),"
    " c.vade, c.vadekontrolgun, c.vadekontrolay, c.vergidairesi, c.vergino, c.adres1, c.adres2,"
    " c.anagrup, c.altgrup, c.fax1, c.fax2, c.email, c.ulke");

// The first rate of each profile's default rule (no brand, no group).
const QString defaultRates = QStringLiteral(
    "LEFT JOIN (SELECT profilno, MAX(ind1) AS ind1 FROM iskonto_kurali WHERE marka IS NULL AND anagrup IS NULL"
    " GROUP BY profilno) r ON r.profilno = c.profilno");

// Reads the columns of customerColumns in order through the shared counter i; adding, removing or
// moving a column there needs the same change here.
CustomerRow readCustomer(const QSqlQuery &q)
{
    CustomerRow c;
    int i = 0;
    const auto text = [&] { return q.value(i++).toString(); };
    c.carino = q.value(i++).toInt();
    c.carikod = text();
    c.adi = text();
    c.saticisi = text();
    c.ozelkod = text();
    for (QString &kod : c.kod)
        kod = text();
    c.tel1 = text();
    c.tel2 = text();
    c.ilce = text();
    c.il = text();
    c.gsm = text();
    c.yetkili = text();
    c.indirim = q.value(i++).toDouble();
    c.vade = q.value(i++).toInt();
    c.vadekontrolgun = q.value(i++).toInt();
    c.vadekontrolay = q.value(i++).toInt();
    c.vergidairesi = text();
    c.vergino = text();
    c.adres1 = text();
    c.adres2 = text();
    c.anagrup = text();
    c.altgrup = text();
    c.fax1 = text();
    c.fax2 = text();
    c.email = text();
    c.ulke = text();
    return c;
}

// Balances, cart values and order counts of the rows found, three queries for all of them.
void addFigures(const QSqlDatabase &db, QList<CustomerRow> &rows)
{
    // Returning early also keeps an empty IN () clause out of the queries below.
    if (rows.isEmpty())
        return;
    QHash<int, CustomerRow *> byNumber;
    QList<int> numbers;
    for (CustomerRow &row : rows) {
        byNumber.insert(row.carino, &row);
        numbers.append(row.carino);
    }
    // A customer missing from the balances hash gets a zero Balance from value().
    const QHash<int, Balance> balances = customerBalances(db, numbers);
    for (CustomerRow &row : rows)
        row.balance = balances.value(row.carino);

    const QString in = numberList(numbers);
    QSqlQuery cart = runSql(db, QStringLiteral("SELECT carino, miktar, birimfiyat, ind1, ind2, ind3, ind4, kdv"
                                               " FROM sepet WHERE carino IN (%1)").arg(in));
    // Each cart line is priced with computeLine, and its net is added to the customer's total,
    // rounding after each addition; a customer with no cart lines keeps sepet 0.
    while (cart.next()) {
        CustomerRow *row = byNumber.value(cart.value(0).toInt());
        const Rates rates{cart.value(3).toDouble(), cart.value(4).toDouble(), cart.value(5).toDouble(),
                          cart.value(6).toDouble()};
        row->sepet = roundMoney(row->sepet
                                + computeLine(cart.value(1).toDouble(), cart.value(2).toDouble(), rates,
                                              cart.value(7).toInt()).netTutar);
    }
    QSqlQuery orders = runSql(db, QStringLiteral("SELECT carino, durum, COUNT(*) FROM siparis WHERE carino IN (%1)"
                                                 " GROUP BY carino, durum").arg(in));
    while (orders.next()) {
        const int state = orders.value(1).toInt();
        // A durum outside 0..5 has no slot in orders and is dropped.
        if (state >= 0 && state < 6)
            byNumber.value(orders.value(0).toInt())->orders[size_t(state)] = orders.value(2).toInt();
    }
}

QList<CustomerRow> listCustomers(Store &store, const CustomerScope &scope, const QString &where,
                                 const QVariantList &values, int maxRows)
{
    if (scope.isEmpty() || maxRows <= 0)
        return {};
    QVariantList ordered;
    // The values must follow placeholder order: the scope's value first, then the caller's values,
    // then the LIMIT.
    const QString inScope = scope.condition(QStringLiteral("c"), ordered);
    ordered += values;
    ordered.append(maxRows);
    const QSqlDatabase db = store.database();
    // Multi-argument arg() fills the lowest marker first, so customerColumns goes to %1, inScope
    // to %2, where to %3 and the defaultRates join to %4; rows sort by name, then by number.
    QSqlQuery q = runSql(db, QStringLiteral("SELECT %1 FROM cari c LEFT JOIN temsilci t ON t.temsilcino = c.temsilcino %4"
                                            " WHERE %2 AND %3 ORDER BY c.adi, c.carino LIMIT ?")
                                 .arg(customerColumns, inScope, where, defaultRates), ordered);
    QList<CustomerRow> rows;
    while (q.next())
        rows.append(readCustomer(q));
    addFigures(db, rows);
    return rows;
}

} // namespace

QList<CustomerRow> searchCustomers(Store &store, const CustomerScope &scope, const QString &text, int maxRows)
{
    const bool sqlite = store.backend() == DatabaseKind::SQLite;
    // The leading "1 = 1" keeps the condition valid when text has no words, so every customer in
    // the scope matches.
    QStringList conditions{QStringLiteral("1 = 1")};
    QVariantList values;
    for (const QString &word : searchWords(text)) {
        // PostgreSQL answers LIKE from the trigram index; SQLite scans the folded column.
        conditions.append(sqlite ? QStringLiteral("instr(c.arama, ?) > 0") : QStringLiteral("c.arama LIKE ? ESCAPE '\\'"));
        // For PostgreSQL the word is escaped for LIKE and wrapped in %, so ab becomes %ab%;
        // SQLite's instr takes the word as is.
        values.append(sqlite ? word : QString(u'%' + likeEscaped(word) + u'%'));
    }
    return listCustomers(store, scope, conditions.join(QStringLiteral(" AND ")), values, maxRows);
}

QList<CustomerRow> customersByKind(Store &store, const CustomerScope &scope, int kind, int maxRows)
{
    // Kinds 2 to 7 map to order states 0 to 5; for example, kind 4 lists customers with an order
    // in state 2.
    if (kind == 1)
        return listCustomers(store, scope, QStringLiteral("c.carino IN (SELECT carino FROM sepet)"), {}, maxRows);
    if (kind < 2 || kind > 7)
        return {};
    return listCustomers(store, scope, QStringLiteral("c.carino IN (SELECT carino FROM siparis WHERE durum = ?)"),
                         {kind - 2}, maxRows);
}

std::optional<CustomerRow> findCustomer(Store &store, const CustomerScope &scope, int carino)
{
    // At most one row is asked for; a number outside the scope yields no row.
    const QList<CustomerRow> rows = listCustomers(store, scope, QStringLiteral("c.carino = ?"), {carino}, 1);
    if (rows.isEmpty())
        return std::nullopt;
    return rows.first();
}

int customersWithCart(const QSqlDatabase &db, const CustomerScope &scope)
{
    QVariantList values;
    // With an empty scope the condition is "1 = 0", so the count is 0.
    const QString inScope = scope.condition(QStringLiteral("c"), values);
    return scalarSql(db, QStringLiteral("SELECT COUNT(*) FROM cari c WHERE %1 AND c.carino IN (SELECT carino FROM sepet)")
                             .arg(inScope), values, 0).toInt();
}

std::array<int, 6> orderCounts(const QSqlDatabase &db, const CustomerScope &scope)
{
    QVariantList values;
    const QString inScope = scope.condition(QStringLiteral("c"), values);
    QSqlQuery q = runSql(db, QStringLiteral("SELECT s.durum, COUNT(*) FROM siparis s JOIN cari c ON c.carino = s.carino"
                                            " WHERE %1 GROUP BY s.durum").arg(inScope), values);
    std::array<int, 6> counts{};
    while (q.next()) {
        const int state = q.value(0).toInt();
        // Counts start at zero, so a state with no orders shows 0; other durum values are ignored.
        if (state >= 0 && state < 6)
            counts[size_t(state)] = q.value(1).toInt();
    }
    return counts;
}

} // namespace appserver
