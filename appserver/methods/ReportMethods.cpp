/*
 * Serves the report methods: RaporGetir renders PDF reports as a stream, and two readers list
 * received orders and best-selling items. Dates arrive as double day numbers converted by dayOf,
 * and a bad number becomes an invalid date, which the report paths answer with no report. The
 * customers a user may see come from CustomerScope::of, narrowed by representative name only for
 * the receivables report.
 */
#include "ContentPackets.h"
#include "MethodGroups.h"
#include "SessionRecord.h"

#include "appserver/documents/CustomerReports.h"

#include <cmath>

namespace appserver {

namespace {

// Report numbers compared against parameter 0 of RaporGetir.
constexpr int customerSummary = 6;
constexpr int salesTable = 7;
// Passed as the search's row limit so the receivables list takes every customer in scope.
constexpr int everyCustomer = 100000000;

// Dates travel as day numbers: whole days since 30 December 1899, the time of day as fraction.
QDate dayOf(double dayNumber)
{
    // Non-finite values, or ones beyond three million days either way, give an invalid QDate;
    // otherwise the floor drops the time of day, so 2.75 becomes day 2 and -0.25 becomes day -1.
    if (!std::isfinite(dayNumber) || std::abs(dayNumber) > 3e6)
        return {};
    return QDate(1899, 12, 30).addDays(qint64(std::floor(dayNumber)));
}

DayRange rangeOf(const QJsonArray &p, int first)
{
    return {dayOf(doubleParam(p, first)), dayOf(doubleParam(p, first + 1))};
}

// "." asks for everybody the user may see; a name narrows a type-2 representative's view to that
// representative's customers. A type-1 representative sees its own whatever the name.
CustomerScope receivablesScope(const QSqlDatabase &db, const std::optional<UserAccount> &user, const QString &name)
{
    const CustomerScope scope = CustomerScope::of(user);
    // The view is narrowed only when the scope is not empty, the user is type 2 and the name is a
    // real name; an unknown name falls back to representative 0.
    if (scope.isEmpty() || user->musteriTipi != 2 || name.trimmed().isEmpty() || name.trimmed() == u".")
        return scope;
    const std::optional<int> representative = representativeNamed(db, name.trimmed());
    return CustomerScope::representative(representative.value_or(0));
}

QByteArray receivables(Store &store, const CustomerScope &scope, const QString &name, const QDate &date)
{
    QList<CustomerRow> owing = searchCustomers(store, scope, QString(), everyCustomer);
    // Keeps only customers whose balance, rounded as money, is above zero.
    owing.removeIf([](const CustomerRow &c) { return roundMoney(c.balance.bakiye()) <= 0; });
    // The heading uses the name as passed, untrimmed.
    const QString whose = name.trimmed() == u"." || name.trimmed().isEmpty() ? QStringLiteral("Tümü") : name;
    return documents::receivablesPdf(owing, whose, date);
}

// Report 6 for one customer (or, for customer 0, the receivables of many) on the first date;
// report 7 for one customer over the range. Anything else, or a customer the user may not see,
// is an empty stream.
QByteArray report(Store &store, const QJsonArray &p)
{
    const QSqlDatabase db = store.database();
    const int raporno = intParam(p, 0);
    const int carino = intParam(p, 3);
    const std::optional<UserAccount> user = findUser(db, intParam(p, 2));
    const CustomerScope scope = CustomerScope::of(user);
    const DayRange range = rangeOf(p, 5);
    // Only the first date matters on this path; the second is not used.
    if (raporno == customerSummary && carino == 0 && range.from.isValid())
        return receivables(store, receivablesScope(db, user, stringParam(p, 4)), stringParam(p, 4), range.from);
    if ((raporno != customerSummary && raporno != salesTable) || !range.from.isValid())
        return {};
    const std::optional<CustomerRow> customer = findCustomer(store, scope, carino);
    if (!customer)
        return {};
    if (raporno == customerSummary) {
        // A year ending on and including the first date: it starts the day after the same date a
        // year earlier.
        const DayRange year{range.from.addYears(-1).addDays(1), range.from};
        return documents::customerSummaryPdf(*customer, customerDocuments(db, carino, year), range.from);
    }
    if (range.isEmpty())
        return {};
    return documents::salesTablePdf(*customer, customerDocuments(db, carino, range), range);
}

} // namespace

void addReportMethods(MethodTable &table, const std::shared_ptr<Store> &store)
{
    using wire::Type;
    // Parameter 2 must be the caller's own user and parameter 3 a customer the caller may act for,
    // or 0; the PDF goes out through streamResult with its byte count.
    table.add({.name = QStringLiteral("RaporGetir"),
               .access = Access::registered({{2, Scoped::User}, {3, Scoped::CustomerOrNone}}),
               .params = {Type::Integer, Type::Integer, Type::Integer, Type::Integer, Type::String, Type::Double,
                          Type::Double},
               .outs = {Type::Int64},
               .result = Type::Stream,
               .handler = [store](const QJsonArray &p) { return streamResult(report(*store, p)); }});
    table.add({.name = QStringLiteral("RaporAlinanSiparisler"),
               .access = Access::registered({{0, Scoped::Session}}),
               .params = {Type::Record, Type::Double, Type::Double},
               .result = Type::Reader,
               .handler = [store](const QJsonArray &p) {
                   const QSqlDatabase db = store->database();
                   // A null or unknown session gives CustomerScope::of an empty optional.
                   return MethodResult{packets::receivedOrders(receivedOrders(db, CustomerScope::of(senderOf(db, p.at(0))), rangeOf(p, 1)))};
               }});
    table.add({.name = QStringLiteral("RaporEnCokSatilanStoklar"),
               .access = Access::registered({{0, Scoped::Session}}),
               .params = {Type::Record, Type::Double, Type::Double},
               .result = Type::Reader,
               .handler = [store](const QJsonArray &p) {
                   const QSqlDatabase db = store->database();
                   return MethodResult{packets::soldItems(soldItems(db, CustomerScope::of(senderOf(db, p.at(0))), rangeOf(p, 1)))};
               }});
}

} // namespace appserver
