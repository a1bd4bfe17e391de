#include "MethodGroups.h"
#include "Packets.h"

#include "appserver/store/CodeLookup.h"
#include "wire/columns/KodCozumu.h"

namespace appserver {

namespace {

// Enough to pick from; a code that names more items than this is not a code of one part.
constexpr int maxCandidates = 20;

wire::JsonText foundItems(const QList<QList<StockItem>> &found, const CustomerDiscounts &discounts)
{
    static const QList<wire::Column> columns = wire::columns::kodCozumu::list();
    wire::PacketWriter packet(columns);
    for (qsizetype line = 0; line < found.size(); ++line) {
        for (const StockItem &item : found[line])
            packet.addRow(QVariantList{int(line)} + packets::stockRow(item, discounts));
    }
    return packet.toText();
}

} // namespace

void addQuickOrderMethods(MethodTable &table, const std::shared_ptr<Store> &store)
{
    using wire::Type;
    // A whole pasted list resolved in one call: the codes one per line, priced for the customer.
    table.add({.name = QStringLiteral("StokKodlariBul"),
               .access = Access::registered({{0, Scoped::Customer}}),
               .params = {Type::Integer, Type::String},
               .result = Type::DataPacket,
               .handler = [store](const QJsonArray &p) {
                   const QStringList codes = stringParam(p, 1).split(u'\n');
                   const CustomerDiscounts discounts = CustomerDiscounts::load(store->database(), intParam(p, 0));
                   return MethodResult{foundItems(findByCodes(*store, codes, maxCandidates), discounts)};
               }});
}

} // namespace appserver
