/*
 * Writes the order history and account rows into wire packets. Each function keeps its column list
 * in a function-local static built on the first call, and adds one row per input item in that
 * column order. The statement packet also carries a running balance across its lines. The order of
 * the input lines therefore decides every balance shown.
 */
#include "HistoryPackets.h"

#include "wire/DataPacket.h"
#include "wire/columns/CollectionEntries.h"
#include "wire/columns/InvoiceLines.h"
#include "wire/columns/InvoiceTotals.h"
#include "wire/columns/OrderLines.h"
#include "wire/columns/PreviousOrders.h"
#include "wire/columns/Statement.h"

namespace appserver::packets {

namespace {

// Currency text written into every row that has a currency column.
const QString lira = QStringLiteral("TL");

} // namespace

wire::JsonText previousOrders(const QList<OrderSummary> &orders)
{
    static const QList<wire::Column> columns = wire::columns::previous_orders::list();
    wire::PacketWriter packet(columns);
    for (const OrderSummary &o : orders) {
        // Rate 1.0 and TL are fixed for every row, and the state goes out as text through
        // orderStateText.
        packet.addRow({o.carino, o.idno, o.tarih, 1.0, lira, o.verenid, o.kargo, o.teslim, o.veren, o.carikod,
                       o.cariadi, o.vergi, o.netTutar, o.tutar(), orderStateText(o.durum), o.kargoadi, o.verenNotu,
                       o.alanNotu});
    }
    return packet.toText();
}

wire::JsonText orderLines(const QList<OrderLineView> &lines)
{
    static const QList<wire::Column> columns = wire::columns::order_lines::list();
    wire::PacketWriter packet(columns);
    for (const OrderLineView &l : lines) {
        // Some values appear twice under different columns (idno, verenid, stokno). verilis is
        // sent whole, then as a date and as a time, and one column is always 0; kalan() is
        // computed by the line.
        packet.addRow({l.verilis, l.sepetsirano, l.idno, l.carino, l.verilis.date(), 0, l.stokno, l.barkod,
                       l.finishkod, l.oemno, l.stokadi, l.miktar, l.birimfiyat, l.ilkfiyat, l.tutar,
                       ratesText(l.rates), l.rates[0], l.rates[1], l.rates[2], l.rates[3], l.indirimTutar,
                       l.netBirimFiyat, l.kdv, l.vergiTutari, l.netTutar, 1.0, lira, l.verenid, l.verilis.time(),
                       l.teslimid, l.kargoid, l.aciklama, l.idno, l.verenid, l.veren, l.carikod, l.cariadi, l.oem[0],
                       l.oem[1], l.oem[2], l.oem[3], l.stokno, l.ureticikodu, l.digeradi, l.dpkod, l.marka, l.model,
                       l.anagrup, l.ozelkod, l.pkod, l.teslim, l.kargo, l.teslimedilen, l.kalan(), l.sirano, l.eldeki,
                       l.stokDurum, l.alinanSiparis, l.verilenSiparis});
    }
    return packet.toText();
}

wire::JsonText statement(const QList<StatementLine> &lines)
{
    static const QList<wire::Column> columns = wire::columns::statement::list();
    wire::PacketWriter packet(columns);
    double balance = 0;
    for (const StatementLine &l : lines) {
        // Rounded after every line so rounding errors don't pile up: borc 100 and alacak 30 give
        // 70, and a next line with alacak 100 gives -30.
        balance = roundMoney(balance + l.borc - l.alacak);
        // Then 70 is marked B, -30 is marked A, and exactly 0 is a single space.
        const QString side = balance > 0 ? QStringLiteral("B") : balance < 0 ? QStringLiteral("A") : QStringLiteral(" ");
        packet.addRow({l.carino, l.tarih, l.turadi, l.evrak, l.borc, l.alacak, l.kur, balance, side,
                       l.belgeno, l.aciklama});
    }
    return packet.toText();
}

wire::JsonText invoiceLines(const QList<InvoiceLine> &lines)
{
    static const QList<wire::Column> columns = wire::columns::invoice_lines::list();
    wire::PacketWriter packet(columns);
    for (const InvoiceLine &l : lines) {
        const StockMovement &m = l.m;
        // Every row carries the same fixed type text.
        const QString irsaliyeTipi = QStringLiteral("Satış İrsaliyesi");
        // The eight discounts go out from indirim[0] to indirim[7], and the many 0.0, 1.0 and
        // empty strings fill columns with fixed values. A positive idno gives 1 and the number as
        // text; otherwise it gives 0 and an empty string.
        packet.addRow({l.oemno, l.stokadi, l.finishkod, l.marka, l.model, l.anagrup, l.ozelkod, l.birim, m.barkod,
                       m.tarih, m.turu, l.evrakno, m.miktar, m.birimfiyat, m.tlVergi(), m.tlTutar(),
                       m.indirim[0], m.indirim[1], m.indirim[2], m.indirim[3], m.indirim[4], m.indirim[5],
                       m.indirim[6], m.indirim[7], 0.0, 0.0, 0.0, l.irsaliyeno, m.tarih, m.kdv,
                       QString(), QString(), QString(), QString(), m.toplamIndirim(), m.masraf1, m.masraf2,
                       m.toplamMasraf(), 0.0, 0.0, QString(), m.netBirimFiyat(), 0.0, m.netTlTutar(), 0.0, 1.0,
                       double(l.vadegun), l.idno > 0 ? 1 : 0, l.idno > 0 ? QString::number(l.idno) : QString(),
                       l.siparisTarihi, 1, irsaliyeTipi, m.stokcarikod, 0, l.carino, lira, m.satici,
                       l.ureticikodu, l.dpkod, l.digeradi, l.pkod, l.evrakno, l.faturano});
    }
    return packet.toText();
}

wire::JsonText invoiceTotals(const std::optional<InvoiceTotals> &totals)
{
    static const QList<wire::Column> columns = wire::columns::invoice_totals::list();
    wire::PacketWriter packet(columns);
    // Without totals the writer still emits its columns, just no row.
    if (totals)
        packet.addRow({totals->toplam, totals->toplamIndirim, totals->matrah, totals->kdvDahil, totals->kdvTutar});
    return packet.toText();
}

wire::JsonText collectionEntries(const QList<CollectionEntry> &entries)
{
    static const QList<wire::Column> columns = wire::columns::collection_entries::list();
    wire::PacketWriter packet(columns);
    for (const CollectionEntry &e : entries) {
        // Currency TL, rate 1.0 and one 0.0 column are fixed; the other values copy the entry.
        packet.addRow({e.tarih, e.turu, e.cins, e.evrakno, e.vade, e.tutar, lira, 1.0,
                       e.aciklama, 0.0, e.ref, e.saat});
    }
    return packet.toText();
}

} // namespace appserver::packets
