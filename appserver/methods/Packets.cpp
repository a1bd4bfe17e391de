#include "Packets.h"

#include "wire/DataPacket.h"

namespace appserver::packets {

namespace {

using wire::Column;
using wire::ColumnType;

Column integer(const char *name) { return {QString::fromLatin1(name), ColumnType::Integer}; }
Column number(const char *name) { return {QString::fromLatin1(name), ColumnType::Float}; }
Column text(const char *name, int size) { return {QString::fromLatin1(name), ColumnType::String, size}; }
Column date(const char *name) { return {QString::fromLatin1(name), ColumnType::Date}; }

QVariant dateOrNull(const QDate &date)
{
    return date.isValid() ? QVariant(date) : QVariant();
}

} // namespace

QJsonObject stockList(const QList<StockItem> &items, const CustomerDiscounts &discounts)
{
    // The column list is the same for every answer: build it once.
    static const QList<Column> columns{
        integer("STOK_STOKNO"), text("STOKKODU", 30), text("BARKOD", 30), text("ADI", 100), text("MARKA", 50),
        text("FINISHKOD", 30), text("MODEL", 60), integer("KDV"), integer("K"), number("FIYAT"),
        number("IND1"), number("IND2"), number("IND3"), number("IND4"), text("INDIRIMYAZI", 30),
        number("LISTEFIYAT1"), number("KAMPFIYAT"), number("NETFIYAT"), number("KDVDAHIL"),
        integer("DURUM"), integer("DEPOIKIDURUM"), integer("RESIM"), integer("Y"),
        number("KALAN"), number("ALINANSIPARIS"), number("VERILENSIPARIS"),
        text("OEM1", 30), text("OEM2", 30), text("OEM3", 30), text("OEM4", 30), text("OEMNO", 30),
        text("URETICIKODU", 30), text("BARKOD_BARKODNO", 30), text("DIGERADI", 100), text("DPKOD", 20),
        text("PKOD", 20), text("BIRIM", 10), text("ANAGRUP", 30), text("OZELKOD", 20)};
    wire::PacketWriter packet(columns);
    for (const StockItem &s : items) {
        const ItemPrice price = discounts.priceOf(s);
        packet.addRow({s.stokno, s.stokkodu, s.barkod, s.adi, s.marka, s.finishkod, s.model, s.kdv,
                       int(s.kampanya), price.fiyat, price.rates[0], price.rates[1], price.rates[2], price.rates[3],
                       ratesText(price.rates), s.listefiyat, s.kampfiyat, price.net, price.kdvDahil, s.durum1,
                       s.durum2, int(s.resimvar), int(s.yeni), s.kalan, s.alinansiparis, s.verilensiparis, s.oem[0],
                       s.oem[1], s.oem[2], s.oem[3], s.oemno, s.ureticikodu, s.barkod, s.digeradi, s.dpkod, s.pkod,
                       s.birim, s.anagrup, s.ozelkod});
    }
    return packet.toJson();
}

QJsonObject cart(const QList<CartLine> &lines)
{
    // The column list is the same for every answer: build it once.
    static const QList<Column> columns{
        integer("SEC"), {QStringLiteral("VERILISTARIHI"), ColumnType::DateTime}, integer("SIRANO"),
        integer("SIPARISNO"), integer("CARINO"), date("TARIH"), integer("AKTAR"), integer("STOKNO"),
        text("BARKOD", 30), text("FINISHKOD", 30), text("OEMNO", 30), text("STOKADI", 100), number("MIKTAR"),
        number("BIRIMFIYAT"), number("TUTAR"), text("INDIRIMYAZI", 30), number("INDIRIMORANI1"),
        number("INDIRIMORANI2"), number("INDIRIMORANI3"), number("INDIRIMORANI4"), number("INDIRIMTUTAR"),
        number("NETBIRIMFIYAT"), integer("KDV"), number("VERGITUTARI"), number("NETTUTAR"), number("KUR"),
        text("KURTL", 5), integer("VERENIDNO"), integer("TESLIMID"), integer("KARGOID"), integer("IDNO"),
        integer("VERENSIRANO"), {QStringLiteral("SAAT"), ColumnType::Time}, text("ACIKLAMA", 250),
        text("VEREN", 50), text("CARIKOD", 30), text("CARIADI", 100), text("OEM1", 30), text("OEM2", 30),
        text("OEM3", 30), text("OEM4", 30), integer("STOK_STOKNO"), text("URETICIKODU", 30),
        text("DIGERADI", 100), text("DPKOD", 20), text("PKOD", 20), text("MARKA", 50), text("MODEL", 60),
        text("ANAGRUP", 30), text("OZELKOD", 20), integer("DURUM"), number("KALAN")};
    wire::PacketWriter packet(columns);
    for (const CartLine &l : lines) {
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
    return packet.toJson();
}

QJsonObject movements(const QList<StockMovement> &rows)
{
    // The column list is the same for every answer: build it once.
    static const QList<Column> columns{
        text("BARKOD", 30), date("TARIH"), text("TURU", 40), text("EVRAKSERI", 10), integer("EVRAKSIRA"),
        number("MIKTAR"), number("TLBIRIMFIYAT"), number("TLVERGI"), number("TLTUTAR"), number("INDIRIM1"),
        number("INDIRIM2"), number("INDIRIM3"), number("INDIRIM4"), number("INDIRIM5"), number("INDIRIM6"),
        number("INDIRIM7"), number("INDIRIM8"), number("TOPLAMINDIRIM"), number("MASRAF1"), number("MASRAF2"),
        number("TOPLAMMASRAF"), number("NETBIRIMFIYAT"), number("NETTLTUTAR"), date("VADE"),
        text("STOKCARIKOD", 30), number("KDVDAHILBIRIMFIYAT"), number("KDVDAHILTUTAR"), text("SATICI", 50)};
    wire::PacketWriter packet(columns);
    for (const StockMovement &m : rows) {
        packet.addRow({m.barkod, dateOrNull(m.tarih), m.turu, m.evrakseri, m.evraksira, m.miktar, m.birimfiyat,
                       m.tlVergi(), m.tlTutar(), m.indirim[0], m.indirim[1], m.indirim[2], m.indirim[3],
                       m.indirim[4], m.indirim[5], m.indirim[6], m.indirim[7], m.toplamIndirim(), m.masraf1,
                       m.masraf2, m.toplamMasraf(), m.netBirimFiyat(), m.netTlTutar(), dateOrNull(m.vade),
                       m.stokcarikod, m.kdvDahilBirimFiyat(), m.kdvDahilTutar(), m.satici});
    }
    return packet.toJson();
}

QJsonObject namedIds(const QList<NamedId> &rows)
{
    wire::PacketWriter packet({integer("ID"), text("ADI", 50)});
    for (const NamedId &row : rows)
        packet.addRow({row.id, row.adi});
    return packet.toJson();
}

QJsonObject cargoFirms(const QList<CargoFirm> &rows)
{
    wire::PacketWriter packet({integer("SIRANO"), text("ADI", 50), text("UYARI", 250), integer("KARGOCINSI")});
    for (const CargoFirm &row : rows)
        packet.addRow({row.sirano, row.adi, row.uyari, row.kargocinsi});
    return packet.toJson();
}

} // namespace appserver::packets
