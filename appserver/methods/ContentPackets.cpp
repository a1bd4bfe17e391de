/*
 * Turns the store's content, customer and report rows into wire packets and model records. Each
 * packet function builds its column list once, in a function-local static. It then writes one row
 * per input item, so the value order in each addRow must follow that column list. Screens go
 * through a shared helper that copies a screen into a TAcilisEkran.
 */
#include "ContentPackets.h"
#include "Packets.h"

#include "model/RecordJson.h"
#include "model/TAcilisEkranlariki.h"
#include "wire/columns/Balloons.h"
#include "wire/columns/CampaignStocks.h"
#include "wire/columns/Customers.h"
#include "wire/columns/ReceivedOrders.h"
#include "wire/columns/SoldItems.h"
#include "wire/columns/StokListesi.h"

#include <QJsonArray>

namespace appserver::packets {

namespace {

// A customer's balance as the accounts say it: what it owes (B), what it is owed (A).
QString balanceSide(double bakiye)
{
    // Rounds before comparing, so a balance that rounds to zero gets no side mark rather than a
    // mark for a leftover fraction.
    if (roundMoney(bakiye) > 0)
        return QStringLiteral("(B)");
    if (roundMoney(bakiye) < 0)
        return QStringLiteral("(A)");
    return {};
}

std::unique_ptr<TAcilisEkran> screenOf(const Screen &screen)
{
    auto record = std::make_unique<TAcilisEkran>();
    record->setSiraNo(screen.sirano);
    // The picture bytes become uppercase hexadecimal, two characters per byte: bytes 0xFF 0xD8
    // read as FFD8.
    record->setResim(QString::fromLatin1(screen.jpeg.toHex().toUpper()));
    record->setBaslik(screen.baslik);
    record->setArama(screen.arama);
    return record;
}

} // namespace

wire::JsonText campaignStocks(const QList<StockItem> &items, const CustomerDiscounts &discounts)
{
    // The stock list with the former price after its columns.
    static const QList<wire::Column> columns =
        wire::columns::stokListesi::list() << wire::columns::campaign_stocks::eskiFiyat();
    // Columns first, then rows; an empty item list gives a packet with columns and no rows.
    wire::PacketWriter packet(columns);
    for (const StockItem &s : items)
        packet.addRow(stockRow(s, discounts) << s.listefiyat);
    return packet.toText();
}

wire::JsonText balloons(const Balloons &counts)
{
    static const QList<wire::Column> columns = wire::columns::balloons::list();
    wire::PacketWriter packet(columns);
    // Always exactly one row, in the column order of the balloon list.
    packet.addRow({counts.sepet, counts.yeni, counts.kampanya, counts.duyuru, counts.bakiye});
    return packet.toText();
}

wire::JsonText customers(const QList<CustomerRow> &rows)
{
    static const QList<wire::Column> columns = wire::columns::customers::list();
    wire::PacketWriter packet(columns);
    for (const CustomerRow &c : rows) {
        // Rounded once here, so the value written and the side mark from balanceSide agree.
        const double bakiye = roundMoney(c.balance.bakiye());
        // The five codes go out as separate columns, kod[0] to kod[4], and the last five values
        // count the customer's orders in each listed state.
        packet.addRow({c.carino, c.carikod, c.adi, c.saticisi, bakiye, balanceSide(bakiye), c.ozelkod, c.kod[0],
                       c.kod[1], c.kod[2], c.kod[3], c.kod[4], c.tel1, c.tel2, c.ilce, c.il, c.gsm, c.sepet,
                       c.yetkili, c.indirim, c.vade, c.vadekontrolgun, c.vadekontrolay, c.vergidairesi, c.vergino,
                       c.adres1, c.adres2, c.anagrup, c.altgrup, c.fax1, c.fax2, c.email,
                       c.ordersIn(OrderState::Received), c.ordersIn(OrderState::Approved),
                       c.ordersIn(OrderState::Seen), c.ordersIn(OrderState::Prepared),
                       c.ordersIn(OrderState::PartlyPrepared)});
    }
    return packet.toText();
}

wire::JsonText receivedOrders(const QList<ReceivedOrder> &rows)
{
    static const QList<wire::Column> columns = wire::columns::received_orders::list();
    wire::PacketWriter packet(columns);
    for (const ReceivedOrder &o : rows) {
        // The order number is sent as a double, and every row carries the currency TL with rate
        // 1.0; only the date part of tarih is written.
        packet.addRow({o.saticiadi, double(o.idno), o.carino, o.tarih.date(), QStringLiteral("TL"), 1.0, o.verenidno,
                       o.kargo, o.teslim, o.veren, o.carikod, o.cariadi, o.durum, o.kargoadi, o.vergi, o.nettutar,
                       o.tutar});
    }
    return packet.toText();
}

wire::JsonText soldItems(const QList<SoldItem> &rows)
{
    static const QList<wire::Column> columns = wire::columns::sold_items::list();
    wire::PacketWriter packet(columns);
    for (const SoldItem &s : rows)
        packet.addRow({s.barkod, s.kod, s.adi, s.departman, s.miktar, s.nettutar, s.vergi, s.tutar});
    return packet.toText();
}

QJsonObject screenRecord(const Screen &screen)
{
    return model::toJson(*screenOf(screen));
}

QJsonObject screensRecord(const QList<Screen> &screens)
{
    // The screens enter the holder in the order the list gives them.
    TAcilisEkranlariki holder;
    for (const Screen &screen : screens)
        holder.append(screenOf(screen));
    return model::toJson(holder);
}

} // namespace appserver::packets
