/*
 * Registers the catalogue calls: a stock search priced for the session's customer, a stock
 * picture, and a stock's movements. The search first settles which discounts apply, falling back
 * to an empty set. The packet writer then prices each row with those discounts.
 */
#include "MethodGroups.h"
#include "Packets.h"
#include "SessionRecord.h"

#include "appserver/store/StockSearch.h"

#include "model/TSonucBilgisi.h"

namespace appserver {

namespace {

// The customer's own prices when the sender may act for that customer; list prices otherwise.
CustomerDiscounts discountsFor(const QSqlDatabase &db, const QJsonValue &record)
{
    const std::unique_ptr<TSonucBilgisi> session = sessionFromJson(record);
    if (!session)
        return {};
    // The user comes from the record's Sirano and the customer from its CARINO. If the record is
    // unreadable, the user is unknown, or the user may not act for that customer, the discounts
    // are default-built.
    const std::optional<UserAccount> sender = findUser(db, session->Sirano());
    if (!sender || !mayActFor(db, *sender, session->CARINO()))
        return {};
    return CustomerDiscounts::load(db, session->CARINO());
}

} // namespace

void addCatalogueMethods(MethodTable &table, const std::shared_ptr<Store> &store, const MethodOptions &options)
{
    using wire::Type;
    // Copied once at registration, so each handler captures the limit by value and later changes
    // to the options don't reach it.
    const int maxRows = options.maxSearchRows;
    table.add({.name = QStringLiteral("StokAraGetirVendrik"),
               .access = Access::registered({{1, Scoped::Session}}),
               .params = {Type::String, Type::Record},
               .result = Type::DataPacket,
               .handler = [store, maxRows](const QJsonArray &p) {
                   const CustomerDiscounts discounts = discountsFor(store->database(), p.at(1));
                   // The search text is parameter 0; the session record at 1 only chooses the
                   // prices, not which rows are found.
                   return MethodResult{packets::stockList(searchStock(*store, stringParam(p, 0), maxRows), discounts)};
               }});
    table.add({.name = QStringLiteral("ResimVer5"),
               .access = Access::registered(),
               .params = {Type::Integer},
               .outs = {Type::Int64},
               .result = Type::Stream,
               .handler = [store](const QJsonArray &p) {
                   const QByteArray jpeg = stockPicture(store->database(), intParam(p, 0));
                   // The stream carries the picture as base64 text, while the out value is the raw
                   // byte count: a 3-byte picture goes out as 4 characters, with 3 in the out
                   // slot.
                   return MethodResult{QString::fromLatin1(jpeg.toBase64()), {qint64(jpeg.size())}};
               }});
    table.add({.name = QStringLiteral("StokHareketVer"),
               .access = Access::registered({{0, Scoped::Customer}}),
               .params = {Type::Integer, Type::Integer},
               .result = Type::DataPacket,
               .handler = [store](const QJsonArray &p) {
                   // Both integers go straight to the store; the first is the customer the access
                   // rule checks.
                   return MethodResult{packets::movements(stockMovements(store->database(), intParam(p, 0), intParam(p, 1)))};
               }});
}

} // namespace appserver
