/*
 * Registers the opening-screen content calls. These cover new and campaign stock lists priced with
 * a customer's discounts, announcement and advertisement screens, a scrolling text, three banner
 * pictures and the tab counters. Each handler holds the shared store and, where rows are limited,
 * the search-row cap copied from the options at registration. The counters gather per-tab figures
 * from several store queries for the customer named in the session record.
 */
#include "ContentPackets.h"
#include "MethodGroups.h"
#include "Packets.h"
#include "SessionRecord.h"

#include "appserver/store/OrderHistory.h"
#include "model/TSonucBilgisi.h"

namespace appserver {

namespace {

// Dealers of type 4 are not shown campaign stocks.
constexpr int typeWithoutCampaigns = 4;

// Registers a call with no parameters that answers one banner picture as a stream, with its size
// as the out value; the three banner calls differ only in name and place.
void addBanner(MethodTable &table, const std::shared_ptr<Store> &store, const QString &name, BannerPlace place)
{
    table.add({.name = name,
               .access = Access::registered(),
               .outs = {wire::Type::Int64},
               .result = wire::Type::Stream,
               .handler = [store, place](const QJsonArray &) { return streamResult(bannerPicture(store->database(), place)); }});
}

// The counts the tabs will show once loaded, for the customer the session works for.
packets::Balloons balloonsFor(const QSqlDatabase &db, const QJsonValue &record, int maxRows)
{
    const auto session = sessionFromJson(record);
    const std::optional<UserAccount> sender = senderOf(db, record);
    // Any failed check returns the default all-zero counts. An unreadable record, an unknown user,
    // or one who may not act for the customer therefore sees empty tabs rather than an error.
    if (!session || !sender || !mayActFor(db, *sender, session->CARINO()))
        return {};
    packets::Balloons counts;
    counts.sepet = cartLineCount(db, session->CARINO());
    // The new and campaign counts get the same row limit that the list calls pass to their
    // queries.
    counts.yeni = newStockCount(db, maxRows);
    // A type-4 dealer gets 0 here, matching the empty list that KampanyaliVer2 sends that type.
    counts.kampanya = sender->musteriTipi == typeWithoutCampaigns ? 0 : campaignStockCount(db, maxRows);
    counts.duyuru = screenCount(db, ScreenKind::Announcement);
    // The bakiye tab carries the count of open order lines, stored in the struct's double field.
    counts.bakiye = openOrderLineCount(db, session->CARINO());
    return counts;
}

} // namespace

void addContentMethods(MethodTable &table, const std::shared_ptr<Store> &store, const MethodOptions &options)
{
    using wire::Type;
    const int maxRows = options.maxSearchRows;
    table.add({.name = QStringLiteral("YenilerVer2"),
               .access = Access::registered({{0, Scoped::CustomerOrNone}}),
               .params = {Type::Integer},
               .result = Type::DataPacket,
               .handler = [store, maxRows](const QJsonArray &p) {
                   const QSqlDatabase db = store->database();
                   // Position 0 may name no customer, as its access rule allows; the discounts are
                   // loaded for whatever number arrives.
                   return MethodResult{packets::stockList(newStockItems(db, maxRows), CustomerDiscounts::load(db, intParam(p, 0)))};
               }});
    table.add({.name = QStringLiteral("KampanyaliVer2"),
               .access = Access::registered({{0, Scoped::CustomerOrNone}}),
               .params = {Type::Integer, Type::Integer},
               .result = Type::DataPacket,
               .handler = [store, maxRows](const QJsonArray &p) {
                   const QSqlDatabase db = store->database();
                   // The dealer type is taken from parameter 1 as the client sends it. Type 4 gets
                   // an empty list, which still goes out as a packet with its columns.
                   const QList<StockItem> items = intParam(p, 1) == typeWithoutCampaigns ? QList<StockItem>()
                                                                                        : campaignStockItems(db, maxRows);
                   return MethodResult{packets::campaignStocks(items, CustomerDiscounts::load(db, intParam(p, 0)))};
               }});
    table.add({.name = QStringLiteral("AcilisEkranlarVer2"),
               .access = Access::registered(),
               .result = Type::Record,
               .handler = [store](const QJsonArray &) {
                   // Only announcement screens go into this record; advertisements are fetched one
                   // at a time by position.
                   return MethodResult{packets::screensRecord(screens(store->database(), ScreenKind::Announcement))};
               }});
    table.add({.name = QStringLiteral("AcilisReklamAdet"),
               .access = Access::registered(),
               .result = Type::Integer,
               .handler = [store](const QJsonArray &) {
                   // Counts the advertisement screens, which bounds the positions AcilisREklamVer
                   // answers with a record.
                   return MethodResult{screenCount(store->database(), ScreenKind::Advertisement)};
               }});
    table.add({.name = QStringLiteral("AcilisREklamVer"),
               .access = Access::registered(),
               .params = {Type::Integer},
               .result = Type::Record,
               .handler = [store](const QJsonArray &p) {
                   // A position outside the advertisements gives no record, which the viewer skips.
                   const auto screen = screenAt(store->database(), ScreenKind::Advertisement, intParam(p, 0));
                   return MethodResult{screen ? QJsonValue(packets::screenRecord(*screen)) : QJsonValue()};
               }});
    table.add({.name = QStringLiteral("KayanYaziGetir"),
               .access = Access::registered(),
               .result = Type::String,
               .handler = [store](const QJsonArray &) { return MethodResult{scrollingText(store->database())}; }});
    // Header, top and bottom banners, each under the name the client calls.
    addBanner(table, store, QStringLiteral("BannerResimVer"), BannerPlace::Header);
    addBanner(table, store, QStringLiteral("BannerResimVer2"), BannerPlace::Top);
    addBanner(table, store, QStringLiteral("BannerResimVer3"), BannerPlace::Bottom);
    table.add({.name = QStringLiteral("BalonGetir"),
               .access = Access::registered({{0, Scoped::Session}}),
               .params = {Type::Record},
               .result = Type::Reader,
               .handler = [store, maxRows](const QJsonArray &p) {
                   // A record that fails the checks in balloonsFor still produces one row, with
                   // every count zero.
                   return MethodResult{packets::balloons(balloonsFor(store->database(), p.at(0), maxRows))};
               }});
}

} // namespace appserver
