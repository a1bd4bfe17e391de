/*
 * Registers the method a workstation calls to learn its session and the program version, and the
 * overdue-payment notice for a customer.
 */
#include "MethodGroups.h"
#include "SessionRecord.h"

#include "appserver/store/Movements.h"

namespace appserver {

void addSessionMethods(MethodTable &table, const std::shared_ptr<Store> &store, const MethodOptions &options)
{
    using wire::Type;
    const int version = options.programVersion;
    // Callable before registration; the gate checks the machine identifier against the
    // connection's Workstation header when one was sent.
    table.add({.name = QStringLiteral("BuyukGetir"),
               .access = Access::anyone({{0, Scoped::Workstation}}),
               .params = {Type::String},
               .result = Type::Record,
               .handler = [store, version](const QJsonArray &p) {
                   const QString machineId = stringParam(p, 0);
                   const auto session = sessionForWorkstation(store->database(), machineId);
                   // A known workstation gets its full session; any other gets the record with
                   // Varmi false.
                   return MethodResult{session ? sessionRecordJson(*session, version)
                                               : unknownWorkstationJson(machineId, version)};
               }});
    table.add({.name = QStringLiteral("CariVadeGunGecmismiBul"),
               .access = Access::registered({{0, Scoped::Customer}}),
               .params = {Type::Integer},
               .result = Type::String,
               .handler = [store](const QJsonArray &p) {
                   // Judged against the server's current date, not the client's.
                   return MethodResult{overdueNotice(store->database(), intParam(p, 0), QDate::currentDate())};
               }});
}

} // namespace appserver
