/*
 * Turns store records into the wire's JSON data packets. Each builder keeps its column list in a
 * function-local static, initialised once on the first call even with concurrent callers, fills a
 * PacketWriter with one row per record whose cells follow that list's order, and returns the
 * packet as text. Adding, removing or moving a cell without the matching column change shifts
 * every later cell. Prices and line amounts are computed here through the records' own methods
 * rather than read as stored values.
 */
#include "Packets.h"

#include "wire/DataPacket.h"
#include "wire/columns/Kargolar.h"
#include "wire/columns/KimlikAdlari.h"
#include "wire/columns/Sepet.h"
#include "wire/columns/StokHareketleri.h"
#include "wire/columns/StokListesi.h"

namespace appserver::packets {

namespace {

using wire::Column;

} // namespace

QVariantList stockRow(const StockItem &s, const CustomerDiscounts &discounts)
{
    // The price cells depend on the customer: the same item yields different fiyat, rates, net and
    // kdvDahil for each discount set, while listefiyat and kampfiyat come from the item unchanged.
    const ItemPrice price = discounts.priceOf(s);
    // Boolean fields go out as int 0 or 1.
    return {s.stokno, s.stokkodu, s.barkod, s.adi, s.marka, s.finishkod, s.model, s.kdv,
            int(s.kampanya), price.fiyat, price.rates[0], price.rates[1], price.rates[2], price.rates[3],
            ratesText(price.rates), s.listefiyat, s.kampfiyat, price.net, price.kdvDahil, s.durum1,
            s.durum2, int(s.resimvar), int(s.yeni), s.kalan, s.alinansiparis, s.verilensiparis, s.oem[0],
            s.oem[1], s.oem[2], s.oem[3], s.oemno, s.ureticikodu, s.barkod, s.digeradi, s.dpkod, s.pkod,
            s.birim, s.anagrup, s.ozelkod};
}

wire::JsonText stockList(const QList<StockItem> &items, const CustomerDiscounts &discounts)
{
    // The column list is the same for every answer: build it once.
    static const QList<Column> columns = wire::columns::stokListesi::list();
    wire::PacketWriter packet(columns);
    for (const StockItem &s : items)
        packet.addRow(stockRow(s, discounts));
    return packet.toText();
}

wire::JsonText cart(const QList<CartLine> &lines)
{
    // The column list is the same for every answer: build it once.
    static const QList<Column> columns = wire::columns::sepet::list();
    wire::PacketWriter packet(columns);
    for (const CartLine &l : lines) {
        // Line totals come from amounts() rather than stored values, so they follow the line's
        // quantity, unit price and rates.
        const LineAmounts a = l.amounts();
        const CartItem &s = l.item;
        // A cart line is not an order yet: no order number, delivery or cargo kind.
        packet.addRow({l.sec, l.eklenme, l.sirano, 0, l.carino, l.eklenme.date(), 0, l.stokno, l.barkod,
                       s.finishkod, s.oemno, l.stokadi, l.miktar, l.birimfiyat, a.tutar, ratesText(l.rates),
                       l.rates[0], l.rates[1], l.rates[2], l.rates[3], a.indirimTutar, a.netBirimFiyat, l.kdv,
                       a.vergiTutari, a.netTutar, 1.0, QStringLiteral("TL"), l.verenid, 0, 0, 0, l.verenid,
                       l.eklenme.time(), l.aciklama, l.veren, l.carikod, l.cariadi, s.oem[0], s.oem[1], s.oem[2],
                       s.oem[3], l.stokno, s.ureticikodu, s.digeradi, s.dpkod, s.pkod, s.marka, s.model,
                       s.anagrup, s.ozelkod, s.durum1, s.kalan});
    }
    return packet.toText();
}

wire::JsonText movements(const QList<StockMovement> &rows)
{
    // The column list is the same for every answer: build it once.
    static const QList<Column> columns = wire::columns::stokHareketleri::list();
    wire::PacketWriter packet(columns);
    for (const StockMovement &m : rows) {
        // Tax, totals, the discount and cost sums and the net figures are computed by
        // StockMovement's methods, while the eight indirim cells are the raw discounts.
        packet.addRow({m.barkod, m.tarih, m.turu, m.evrakseri, m.evraksira, m.miktar, m.birimfiyat,
                       m.tlVergi(), m.tlTutar(), m.indirim[0], m.indirim[1], m.indirim[2], m.indirim[3],
                       m.indirim[4], m.indirim[5], m.indirim[6], m.indirim[7], m.toplamIndirim(), m.masraf1,
                       m.masraf2, m.toplamMasraf(), m.netBirimFiyat(), m.netTlTutar(), m.vade,
                       m.stokcarikod, m.kdvDahilBirimFiyat(), m.kdvDahilTutar(), m.satici});
    }
    return packet.toText();
}

wire::JsonText namedIds(const QList<NamedId> &rows)
{
    static const QList<Column> columns = wire::columns::kimlikAdi::list();
    wire::PacketWriter packet(columns);
    // Two cells per row: id, then adi.
    for (const NamedId &row : rows)
        packet.addRow({row.id, row.adi});
    return packet.toText();
}

wire::JsonText cargoFirms(const QList<CargoFirm> &rows)
{
    static const QList<Column> columns = wire::columns::kargolar::list();
    wire::PacketWriter packet(columns);
    for (const CargoFirm &row : rows)
        packet.addRow({row.sirano, row.adi, row.uyari, row.kargocinsi});
    return packet.toText();
}

} // namespace appserver::packets
