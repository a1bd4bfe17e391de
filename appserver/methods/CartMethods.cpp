/*
 * Registers the cart calls on a method table. Each call is a lambda that holds the shared store
 * and reads its arguments by position from the JSON parameter array. The calls that change a line
 * first resolve the sending user from the session record at position 0. If that fails they skip
 * the store and answer 0; otherwise they answer 1 or 0 from the store's result. Adding and
 * updating share one fourteen-entry parameter list and one entry builder.
 */
#include "MethodGroups.h"
#include "Packets.h"
#include "SessionRecord.h"

#include "model/TSonucBilgisi.h"

#include <stdexcept>

namespace appserver {

namespace {

// Parameters of SepetEkle2 and SepetGuncelle2, which share their order but for position 10.
CartEntry entryOf(const QJsonArray &p)
{
    // Reads the fields at positions 1, 2, 5 and 7 and the four rates at 8, 11, 12 and 13.
    // Positions 3, 4, 6, 9 and 10 are not part of the entry, so the update call reads its line
    // number at 10 on its own.
    return {intParam(p, 1), intParam(p, 2), doubleParam(p, 5), doubleParam(p, 7), ratesParam(p, 8, 11, 12, 13)};
}

// Position 0 is the session record, 1 the customer and 10 the cart line, as the access rules of
// the add and update calls bind them; both calls declare these same fourteen types.
const QList<wire::Type> cartLineParams = {
    wire::Type::Record, wire::Type::Integer, wire::Type::Integer, wire::Type::String, wire::Type::String,
    wire::Type::Double, wire::Type::Double, wire::Type::Double, wire::Type::Double, wire::Type::Integer,
    wire::Type::Integer, wire::Type::Double, wire::Type::Double, wire::Type::Double};

} // namespace

void addCartMethods(MethodTable &table, const std::shared_ptr<Store> &store)
{
    using wire::Type;
    // Reads the cart of the customer at position 0, the argument the access rule ties to a
    // customer, and sends it as a data packet.
    table.add({.name = QStringLiteral("SepetVer2"),
               .access = Access::registered({{0, Scoped::Customer}}),
               .params = {Type::Integer},
               .result = Type::DataPacket,
               .handler = [store](const QJsonArray &p) {
                   return MethodResult{packets::cart(cartLines(store->database(), intParam(p, 0)))};
               }});
    table.add({.name = QStringLiteral("SepetEkle2"),
               .access = Access::registered({{0, Scoped::Session}, {1, Scoped::Customer}}),
               .params = cartLineParams,
               .result = Type::Integer,
               .handler = [store](const QJsonArray &p) {
                   const auto sender = senderOf(store->database(), p.at(0));
                   // The && stops before addCartLine when the session record names no known user,
                   // so nothing is written and the answer is 0.
                   const bool done = sender && addCartLine(*store, *sender, entryOf(p));
                   return MethodResult{done ? 1 : 0};
               }});
    table.add({.name = QStringLiteral("SepetGuncelle2"),
               .access = Access::registered({{0, Scoped::Session}, {1, Scoped::Customer}, {10, Scoped::CartLine}}),
               .params = cartLineParams,
               .result = Type::Integer,
               .handler = [store](const QJsonArray &p) {
                   const auto sender = senderOf(store->database(), p.at(0));
                   // Position 10 names the line to replace, and the access rule also ties it to a
                   // cart line; the rest of the entry comes from the same positions as when
                   // adding.
                   const bool done = sender && updateCartLine(*store, *sender, intParam(p, 10), entryOf(p));
                   return MethodResult{done ? 1 : 0};
               }});
    table.add({.name = QStringLiteral("SepetSatirSil"),
               .access = Access::registered({{0, Scoped::Session}, {1, Scoped::CartLine}}),
               .params = {Type::Record, Type::Integer, Type::String},
               .result = Type::Integer,
               .handler = [store](const QJsonArray &p) {
                   // The customer comes from the session record's CARINO, not from an argument;
                   // the line number at 1 and the string at 2 go to the store as they arrive.
                   const auto session = sessionFromJson(p.at(0));
                   const auto sender = senderOf(store->database(), p.at(0));
                   const bool done = sender
                       && deleteCartLine(*store, *sender, session->CARINO(), intParam(p, 1), stringParam(p, 2));
                   return MethodResult{done ? 1 : 0};
               }});
    table.add({.name = QStringLiteral("SepetHepsiniSil"),
               .access = Access::registered({{0, Scoped::Session}}),
               .params = {Type::Record},
               .result = Type::Integer,
               .handler = [store](const QJsonArray &p) {
                   const auto session = sessionFromJson(p.at(0));
                   const auto sender = senderOf(store->database(), p.at(0));
                   // Passes clearCart's own value on as the answer, so unlike the other calls this
                   // one is not limited to 1 or 0; with no known sender the answer is 0.
                   return MethodResult{sender ? clearCart(*store, *sender, session->CARINO()) : 0};
               }});
    table.add({.name = QStringLiteral("SepetSecimGuncelle"),
               .access = Access::registered({{0, Scoped::CartLine}}),
               .params = {Type::Integer, Type::Integer},
               .handler = [store](const QJsonArray &p) {
                   // The caller learns only success or failure, so a refusal must be a failure.
                   if (!setCartSelection(*store, intParam(p, 0), intParam(p, 1)))
                       throw std::runtime_error("Sepet satırı bulunamadı veya seçim değeri geçersiz");
                   // No result type is declared, so success answers with an empty result.
                   return MethodResult{};
               }});
}

} // namespace appserver
