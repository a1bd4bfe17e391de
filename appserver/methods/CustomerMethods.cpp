/*
 * Registers the customer lookups made from a session: search by text, a listing by a numeric kind,
 * the number of customers with a cart, and the per-state order counts. Each call turns the session
 * record at position 0 into a customer scope through the sending user. It then hands that scope to
 * the store query.
 */
#include "ContentPackets.h"
#include "MethodGroups.h"
#include "SessionRecord.h"

#include "model/RecordJson.h"
#include "model/TTusSonuclari.h"

namespace appserver {

namespace {

CustomerScope scopeOf(const QSqlDatabase &db, const QJsonValue &record)
{
    // The sender lookup goes to CustomerScope::of as it is, found or not, and the scope is rebuilt
    // on every call.
    return CustomerScope::of(senderOf(db, record));
}

QJsonObject orderCountsRecord(const std::array<int, 6> &counts)
{
    // Indexes the six counts by each state's enum value, so the array must follow OrderState's
    // order; Shipped, for example, reads counts[size_t(OrderState::Shipped)].
    const auto in = [&](OrderState state) { return counts[size_t(state)]; };
    TTusSonuclari record;
    record.setAlindi(in(OrderState::Received));
    record.setOnaylandi(in(OrderState::Approved));
    record.setParcaliHazirlandi(in(OrderState::PartlyPrepared));
    record.setSevkEdildi(in(OrderState::Shipped));
    record.setHazirlandi(in(OrderState::Prepared));
    record.setGoruldu(in(OrderState::Seen));
    return model::toJson(record);
}

} // namespace

void addCustomerMethods(MethodTable &table, const std::shared_ptr<Store> &store, const MethodOptions &options)
{
    using wire::Type;
    const int maxRows = options.maxSearchRows;
    table.add({.name = QStringLiteral("CariAra"),
               .access = Access::registered({{0, Scoped::Session}}),
               .params = {Type::Record, Type::String},
               .result = Type::Reader,
               .handler = [store, maxRows](const QJsonArray &p) {
                   const CustomerScope scope = scopeOf(store->database(), p.at(0));
                   // The search text is parameter 1, and the store gets the search-row limit taken
                   // at registration.
                   return MethodResult{packets::customers(searchCustomers(*store, scope, stringParam(p, 1), maxRows))};
               }});
    table.add({.name = QStringLiteral("CariSepetVer"),
               .access = Access::registered({{0, Scoped::Session}}),
               .params = {Type::Record, Type::Integer},
               .result = Type::Reader,
               .handler = [store, maxRows](const QJsonArray &p) {
                   const CustomerScope scope = scopeOf(store->database(), p.at(0));
                   // The integer at position 1 chooses which customers the store lists, with the
                   // same row limit.
                   return MethodResult{packets::customers(customersByKind(*store, scope, intParam(p, 1), maxRows))};
               }});
    table.add({.name = QStringLiteral("SepetSayisi"),
               .access = Access::registered({{0, Scoped::Session}}),
               .params = {Type::Record},
               .result = Type::Integer,
               .handler = [store](const QJsonArray &p) {
                   const QSqlDatabase db = store->database();
                   // Answers the store's count of customers with a cart, within the sender's
                   // scope, as one integer.
                   return MethodResult{customersWithCart(db, scopeOf(db, p.at(0)))};
               }});
    table.add({.name = QStringLiteral("TusSonuclariVer"),
               .access = Access::registered({{0, Scoped::Session}}),
               .params = {Type::Record},
               .result = Type::Record,
               .handler = [store](const QJsonArray &p) {
                   const QSqlDatabase db = store->database();
                   // The store's six counts leave as a single TTusSonuclari record.
                   return MethodResult{orderCountsRecord(orderCounts(db, scopeOf(db, p.at(0))))};
               }});
}

} // namespace appserver
