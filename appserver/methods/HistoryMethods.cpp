/*
 * Registers the order history and balance calls. Read calls take customer and order numbers
 * straight from their integer parameters and pass store rows to the packet writers. The three
 * balance-change calls share a parameter list and one handler builder. That builder resolves the
 * sending user from the session record and builds a request whose customer is the record's CARINO.
 * It answers 1 only when the store reports the change made.
 */
#include "HistoryPackets.h"
#include "MethodGroups.h"
#include "SessionRecord.h"

#include "appserver/store/BalanceChanges.h"
#include "appserver/store/OrderHistory.h"

#include "model/RecordJson.h"
#include "model/TSiparisDipAyrinti.h"
#include "model/TSonucBilgisi.h"

namespace appserver {

namespace {

// An empty footer when there is no such order (or it is another customer's): the screen then
// shows empty labels, as it does when the fetch was skipped.
QJsonObject footerJson(const std::optional<OrderFooter> &footer)
{
    // A record with no fields set keeps its defaults, which is what leaves the footer empty.
    TSiparisDipAyrinti record;
    if (footer) {
        record.setSizinMesaj(footer->sizinMesaj);
        record.setDurumu(footer->durumu);
        record.setVeren(footer->veren);
        record.setKargo(footer->kargo);
        record.setBizimMesaj(footer->bizimMesaj);
        record.setTeslimCinsi(footer->teslimCinsi);
        record.setKargoCinsi(footer->kargoCinsi);
        record.setSaticiNotu(footer->saticiNotu);
    }
    return model::toJson(record);
}

// k, stokno, sepetsirano, siparissirano, Adet, Bakiye, barkod: the customer is the one the
// session record acts for.
BalanceRequest balanceRequest(const QJsonArray &p)
{
    const auto session = sessionFromJson(p.at(0));
    // Reads positions 1 to 5 in order; the barcode string at 6 is not part of the request, and an
    // unreadable record leaves the customer 0.
    return {session ? session->CARINO() : 0, intParam(p, 1), intParam(p, 2), intParam(p, 3), doubleParam(p, 4),
            doubleParam(p, 5)};
}

// Seven arguments: the record, three integers, two doubles and the barcode. The price call appends
// two more doubles at positions 7 and 8.
const QList<wire::Type> balanceParams = {wire::Type::Record, wire::Type::Integer, wire::Type::Integer,
                                         wire::Type::Integer, wire::Type::Double,  wire::Type::Double,
                                         wire::Type::String};

template <class Change>
Handler balanceHandler(const std::shared_ptr<Store> &store, Change change)
{
    // The wrapped change also gets the raw parameters, so a call with extra arguments can read
    // them without widening the request.
    return [store, change](const QJsonArray &p) {
        const auto sender = senderOf(store->database(), p.at(0));
        // Without a known sender the change is never called and the answer is 0; otherwise the
        // change's boolean becomes 1 or 0.
        return MethodResult{sender && change(*store, *sender, balanceRequest(p), p) ? 1 : 0};
    };
}

} // namespace

void addHistoryMethods(MethodTable &table, const std::shared_ptr<Store> &store)
{
    using wire::Type;
    table.add({.name = QStringLiteral("OncekiSiparisler"),
               .access = Access::registered({{0, Scoped::Customer}}),
               .params = {Type::Integer},
               .result = Type::Reader,
               .handler = [store](const QJsonArray &p) {
                   // All previous orders of the customer at position 0, the one the access rule
                   // checks.
                   return MethodResult{packets::previousOrders(previousOrders(store->database(), intParam(p, 0)))};
               }});
    table.add({.name = QStringLiteral("SiparisAyrintisi2"),
               .access = Access::registered({{0, Scoped::CustomerOrNone}, {1, Scoped::Order}}),
               .params = {Type::Integer, Type::Integer},
               .result = Type::Reader,
               .handler = [store](const QJsonArray &p) {
                   // The order number at 1 is tied to an order by the access rule, while the
                   // customer at 0 may be none.
                   return MethodResult{packets::orderLines(orderLines(store->database(), intParam(p, 0), intParam(p, 1)))};
               }});
    table.add({.name = QStringLiteral("SiparisAytintisiDip"),
               .access = Access::registered({{0, Scoped::CustomerOrNone}, {1, Scoped::Order}}),
               .params = {Type::Integer, Type::Integer},
               .result = Type::Record,
               .handler = [store](const QJsonArray &p) {
                   // The client always sends 0 as the customer: the order number alone names the order.
                   return MethodResult{footerJson(orderFooter(store->database(), intParam(p, 0), intParam(p, 1)))};
               }});
    table.add({.name = QStringLiteral("BakiyelerVer2"),
               .access = Access::registered({{0, Scoped::Customer}}),
               .params = {Type::Integer},
               .result = Type::Reader,
               .handler = [store](const QJsonArray &p) {
                   // Open balances reuse the order-line packet, so they share its columns with the
                   // order details.
                   return MethodResult{packets::orderLines(openBalances(store->database(), intParam(p, 0)))};
               }});
    table.add({.name = QStringLiteral("TumSiparislerVer"),
               .access = Access::registered({{0, Scoped::Customer}}),
               .params = {Type::Integer, Type::Integer},
               .result = Type::Reader,
               .handler = [store](const QJsonArray &p) {
                   // The same packet again, with the second integer passed to the store alongside
                   // the customer.
                   return MethodResult{packets::orderLines(allOrderLines(store->database(), intParam(p, 0), intParam(p, 1)))};
               }});
    table.add({.name = QStringLiteral("BakiyeDuzenle"),
               .access = Access::registered({{0, Scoped::Session}}),
               .params = balanceParams,
               .result = Type::Integer,
               .handler = balanceHandler(store, [](Store &s, const UserAccount &u, const BalanceRequest &r, const QJsonArray &) {
                   // Hands the request to deleteBalance; the raw parameters play no part here.
                   return deleteBalance(s, u, r);
               })});
    table.add({.name = QStringLiteral("BakiyeDegistir"),
               .access = Access::registered({{0, Scoped::Session}}),
               .params = balanceParams,
               .result = Type::Integer,
               .handler = balanceHandler(store, [](Store &s, const UserAccount &u, const BalanceRequest &r, const QJsonArray &) {
                   return changeBalance(s, u, r);
               })});
    table.add({.name = QStringLiteral("BakiyeFiyatDegistir"),
               .access = Access::registered({{0, Scoped::Session}}),
               .params = balanceParams + QList<Type>{Type::Double, Type::Double},
               .result = Type::Integer,
               .handler = balanceHandler(store, [](Store &s, const UserAccount &u, const BalanceRequest &r, const QJsonArray &p) {
                   // The two new values are the doubles at 7 and 8, read from the raw parameters
                   // rather than the request.
                   return changeBalancePrice(s, u, r, doubleParam(p, 7), doubleParam(p, 8));
               })});
}

} // namespace appserver
