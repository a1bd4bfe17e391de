/*
 * Registers the delivery, cargo and order-saving methods, all of which need a registered
 * workstation. The first three only read lookup lists from the store's database and shape them as
 * readers through packets, while SiparisKaydet resolves the sender from the session record and
 * saves an order through saveOrder.
 */
#include "MethodGroups.h"
#include "Packets.h"
#include "SessionRecord.h"

#include "appserver/store/Orders.h"
#include "appserver/store/Shipping.h"

namespace appserver {

void addOrderMethods(MethodTable &table, const std::shared_ptr<Store> &store)
{
    using wire::Type;
    table.add({.name = QStringLiteral("TeslimVer"),
               .access = Access::registered(),
               .result = Type::Reader,
               .handler = [store](const QJsonArray &) {
                   return MethodResult{packets::namedIds(deliveryKinds(store->database()))};
               }});
    table.add({.name = QStringLiteral("KargoVer"),
               .access = Access::registered(),
               .result = Type::Reader,
               .handler = [store](const QJsonArray &) {
                   return MethodResult{packets::namedIds(cargoKinds(store->database()))};
               }});
    table.add({.name = QStringLiteral("KargolarVer"),
               .access = Access::registered(),
               .params = {Type::Integer},
               .result = Type::Reader,
               .handler = [store](const QJsonArray &p) {
                   // The integer parameter is passed to cargoFirms unchanged.
                   return MethodResult{packets::cargoFirms(cargoFirms(store->database(), intParam(p, 0)))};
               }});
    table.add({.name = QStringLiteral("SiparisKaydet"),
               .access = Access::registered({{0, Scoped::Session}, {1, Scoped::Customer}}),
               .params = {Type::Record, Type::Integer, Type::Integer, Type::Integer, Type::String, Type::Integer,
                          Type::Integer},
               .result = Type::Boolean,
               .handler = [store](const QJsonArray &p) {
                   // The order is placed by the session's user; _verenid is that same user.
                   const auto sender = senderOf(store->database(), p.at(0));
                   // Aggregate initialisation fills OrderRequest's members in declaration order,
                   // here from parameters 1, 2, 3 and 6, then the string at 4.
                   const OrderRequest request{intParam(p, 1), intParam(p, 2), intParam(p, 3), intParam(p, 6),
                                              stringParam(p, 4)};
                   // False when the session record is null or names a user the database does not
                   // know, or when saveOrder returns no value; true only when it returns one.
                   return MethodResult{sender && saveOrder(*store, *sender, request).has_value()};
               }});
}

} // namespace appserver
