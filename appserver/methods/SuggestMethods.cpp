#include "MethodGroups.h"
#include "Packets.h"

#include "appserver/store/Discounts.h"
#include "appserver/store/StockSuggest.h"

#include <algorithm>

namespace appserver {

namespace {

// A suggestion list is a glance under the search box; more rows than this are never painted.
constexpr int maxSuggestions = 50;

} // namespace

void addSuggestMethods(MethodTable &table, const std::shared_ptr<Store> &store)
{
    using wire::Type;
    // The best few catalogue matches for what is typed so far, with the search's columns, so the
    // client opens a suggestion exactly as it opens a row of the list.
    table.add({.name = QStringLiteral("StokOneriVer"),
               .access = Access::registered({{0, Scoped::Customer}}),
               .params = {Type::Integer, Type::String, Type::Integer},
               .result = Type::DataPacket,
               .handler = [store](const QJsonArray &p) {
                   const int count = std::clamp(intParam(p, 2), 0, maxSuggestions);
                   const CustomerDiscounts discounts = CustomerDiscounts::load(store->database(), intParam(p, 0));
                   return MethodResult{packets::stockList(suggestStock(*store, stringParam(p, 1), count), discounts)};
               }});
}

} // namespace appserver
