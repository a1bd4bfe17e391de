/*
 * Builds order, invoice, collection and card-payment rows in memory and writes them table by table
 * with bulk inserts. The constructor reads each table's highest key, so new numbers continue after
 * existing rows. addOrder, addInvoice, addCollection and addCardPayment add rows to flat value
 * lists and may also record stock movements or statement lines. write() inserts everything and, on
 * databases other than SQLite, moves the key sequences past the numbers used. Each list is filled
 * in the column order that write() names, and the two must stay in step.
 */
#include "HistorySeeding.h"

#include "appserver/store/Sql.h"
#include "appserver/store/Statement.h"

namespace appserver::seeding {

namespace {

int nextNumber(const QSqlDatabase &db, const QString &table, const QString &key)
{
    // An empty table yields 1, so numbering starts at 1 on a fresh database.
    return scalarSql(db, QStringLiteral("SELECT COALESCE(MAX(%1), 0) + 1 FROM %2").arg(key, table), {}, 1).toInt();
}

QStringList names(std::initializer_list<const char *> list)
{
    QStringList out;
    for (const char *name : list)
        out << QString::fromLatin1(name);
    return out;
}

QString day(const QDate &date)
{
    // An invalid date becomes an empty string rather than a formatted value.
    return date.isValid() ? date.toString(Qt::ISODate) : QString();
}

} // namespace

HistoryWriter::HistoryWriter(QSqlDatabase db)
    : m_db(std::move(db))
    , m_nextOrder(nextNumber(m_db, QStringLiteral("siparis"), QStringLiteral("idno")))
    , m_nextLine(nextNumber(m_db, QStringLiteral("siparis_satir"), QStringLiteral("sirano")))
    , m_nextInvoice(nextNumber(m_db, QStringLiteral("fatura"), QStringLiteral("faturano")))
    , m_nextCollection(nextNumber(m_db, QStringLiteral("tahsilat"), QStringLiteral("tahsilatno")))
    , m_nextPayment(nextNumber(m_db, QStringLiteral("sanalpos"), QStringLiteral("sirano")))
{
}

int HistoryWriter::addOrder(const SeedOrder &o)
{
    const int idno = m_nextOrder++;
    double total = 0;
    // Remembers this order's first line number, because its lines take consecutive numbers from
    // m_nextLine.
    m_firstLine.insert(idno, m_nextLine);
    const QString stamp = o.tarih.toString(Qt::ISODateWithMs);
    for (const SeedLine &l : o.lines) {
        const LineAmounts a = computeLine(l.miktar, l.birimfiyat, l.rates, l.kdv);
        // The order total adds each line's net amount and VAT and is rounded after every addition,
        // so rounding errors do not build up.
        total = roundMoney(total + a.netTutar + a.vergiTutari);
        // 22 values in the column order of siparis_satir in write(). A missing ilkfiyat or a zero
        // verenid is stored as NULL.
        m_lines << m_nextLine++ << idno << l.stokno << l.barkod << l.stokadi << l.miktar << l.birimfiyat << l.kdv
                << l.rates[0] << l.rates[1] << l.rates[2] << l.rates[3] << a.tutar << a.indirimTutar
                << a.netBirimFiyat << a.vergiTutari << a.netTutar << l.teslimedilen << l.iptal
                << (l.ilkfiyat ? QVariant(*l.ilkfiyat) : QVariant())
                << (o.verenid > 0 ? QVariant(o.verenid) : QVariant()) << stamp;
    }
    m_orders << idno << o.carino << (o.verenid > 0 ? QVariant(o.verenid) : QVariant()) << stamp << o.teslimid
             << o.kargoid << o.kargofirma << o.aciklama << o.alannotu << o.saticinotu << int(o.durum)
             << int(o.lines.size()) << total;
    return idno;
}

void HistoryWriter::addChange(int lineSirano, const SeedLine &l, const QString &islem, int user, const QDateTime &when)
{
    // With no ilkfiyat the old price equals the current one, so the change records only quantity
    // or cancellation.
    const double fiyat = l.ilkfiyat.value_or(l.birimfiyat);
    // Old and new quantity are both the line's current quantity, the old cancelled amount is 0,
    // and both discounts are the first rate.
    m_changes << lineSirano << islem << l.miktar << l.miktar << 0.0 << l.iptal << fiyat << l.birimfiyat
              << l.rates[0] << l.rates[0] << (user > 0 ? QVariant(user) : QVariant())
              << when.toString(Qt::ISODateWithMs);
}

double HistoryWriter::addInvoice(const SeedOrder &order, int idno, const QDate &date, const QString &turadi,
                                 int vadegun, const QString &satici)
{
    // The invoice number is taken before the delivered lines are checked, so it is used up even
    // when the method returns 0.
    const int faturano = m_nextInvoice++;
    // Zero-padded to six digits: invoice 1 becomes "TFA000001", and its delivery note "IRS000001".
    const QString evrak = QStringLiteral("TFA%1").arg(faturano, 6, 10, QLatin1Char('0'));
    QList<StockMovement> amounts;
    for (const SeedLine &l : order.lines) {
        // Only delivered quantities are invoiced. Fixture order 1 bills item 6 × 2 and item 8 × 1,
        // not the ordered 3.
        if (l.teslimedilen <= 0)
            continue;
        Movement m;
        m.carino = order.carino;
        m.stokno = l.stokno;
        m.tarih = date;
        // The due date is the invoice date plus vadegun days.
        m.vade = date.addDays(vadegun);
        m.evrakseri = QStringLiteral("TFA");
        m.evraksira = faturano;
        m.miktar = l.teslimedilen;
        m.birimfiyat = l.birimfiyat;
        m.kdv = l.kdv;
        m.rates = l.rates;
        m.satici = satici;
        m.faturano = faturano;
        m_movements.append(m);
        StockMovement s;
        s.miktar = m.miktar;
        s.birimfiyat = m.birimfiyat;
        s.kdv = m.kdv;
        std::copy(m.rates.begin(), m.rates.end(), s.indirim.begin());
        amounts.append(s);
    }
    if (amounts.isEmpty())
        return 0;
    // The total with VAT comes from totalsOf over the same quantities, prices and discounts as the
    // movements, so it matches the stock movement list.
    const double total = totalsOf(amounts).kdvDahil;
    m_invoices << faturano << order.carino << idno << day(date) << turadi << evrak
               << QStringLiteral("IRS%1").arg(faturano, 6, 10, QLatin1Char('0')) << vadegun << satici;
    // The statement gets the total as a debit, with the invoice number as its document number.
    addStatementLine(order.carino, date, turadi, evrak, total, 0, QStringLiteral("%1 nolu sipariş").arg(idno), faturano);
    return total;
}

int HistoryWriter::addCollectionNumbered(int carino, const QDate &date, const QString &turu, const QString &evrak,
                                         const QList<SeedEntry> &entries, const QString &saat, int sanalposno)
{
    const int tahsilatno = m_nextCollection++;
    double total = 0;
    for (const SeedEntry &e : entries) {
        total = roundMoney(total + e.tutar);
        // An entry without its own due date takes the collection date.
        m_entries << tahsilatno << e.cins << day(e.vade.isValid() ? e.vade : date) << e.tutar << e.aciklama << e.ref
                  << saat;
    }
    m_collections << tahsilatno << carino << day(date) << turu << evrak
                  << (sanalposno > 0 ? QVariant(sanalposno) : QVariant());
    // A payment kind becomes a debit and anything else a credit. The statement note is the first
    // entry's description, or empty if there are no entries.
    const bool payment = turu == paymentKind;
    addStatementLine(carino, date, turu, evrak, payment ? total : 0, payment ? 0 : total,
                     entries.isEmpty() ? QString() : entries.first().aciklama, tahsilatno);
    return tahsilatno;
}

void HistoryWriter::addCollection(int carino, const QDate &date, const QString &turu, const QList<SeedEntry> &entries)
{
    // m_nextCollection is read before addCollectionNumbered increments it, so the document number
    // matches tahsilatno: collection 3 becomes "TH000003", or "TD000003" for a payment.
    const QString evrak = QStringLiteral("%1%2").arg(turu == paymentKind ? u"TD" : u"TH").arg(m_nextCollection, 6, 10, QLatin1Char('0'));
    addCollectionNumbered(carino, date, turu, evrak, entries, QStringLiteral("10:00"), 0);
}

void HistoryWriter::addCardPayment(int carino, const QDateTime &when, double tutar, const QString &holder,
                                   const QString &last4)
{
    const int sirano = m_nextPayment++;
    // A fixed function of the payment number, so reseeding gives the same codes: payment 1 gives
    // 100000 + 7919 = "107919".
    const QString approval = QStringLiteral("%1").arg(100000 + (sirano * 7919) % 900000);
    m_payments << sirano << carino << when.toString(Qt::ISODate) << tutar << holder << last4 << approval;
    const QString note = QStringLiteral("Sanal POS ödemesi, kart **** %1").arg(last4);
    // The collection shares the card payment's time and number, and its one entry carries the
    // approval code as ref.
    addCollectionNumbered(carino, when.date(), collectionKind, QStringLiteral("SP-%1").arg(sirano),
                          {{QStringLiteral("Kredi Kartı"), tutar, when.date(), note, approval}},
                          when.time().toString(QStringLiteral("HH:mm")), sirano);
}

void HistoryWriter::addStatementLine(int carino, const QDate &date, const QString &turadi, const QString &evrak,
                                     double borc, double alacak, const QString &aciklama, int belgeno)
{
    m_statement << carino << day(date) << turadi << evrak << borc << alacak << aciklama << belgeno;
}

void HistoryWriter::write()
{
    // Tables are written so that referenced rows come first: orders before lines and changes, and
    // card payments before the collections that name them.
    insertRows(m_db, QStringLiteral("siparis"),
               names({"idno", "carino", "verenid", "tarih", "teslimid", "kargoid", "kargofirma", "aciklama", "alannotu",
                      "saticinotu", "durum", "satirsayisi", "toplam"}), m_orders);
    insertRows(m_db, QStringLiteral("siparis_satir"),
               names({"sirano", "idno", "stokno", "barkod", "stokadi", "miktar", "birimfiyat", "kdv", "ind1", "ind2",
                      "ind3", "ind4", "tutar", "indirimtutar", "netbirimfiyat", "vergitutari", "nettutar",
                      "teslimedilen", "iptal", "ilkfiyat", "verenid", "eklenme"}), m_lines);
    insertRows(m_db, QStringLiteral("siparis_degisiklik"),
               names({"satirsirano", "islem", "eskimiktar", "yenimiktar", "eskiiptal", "yeniiptal", "eskifiyat",
                      "yenifiyat", "eskiind", "yeniind", "degistiren", "tarih"}), m_changes);
    insertRows(m_db, QStringLiteral("fatura"),
               names({"faturano", "carino", "idno", "tarih", "turadi", "evrakno", "irsaliyeno", "vadegun", "satici"}),
               m_invoices);
    insertMovements(m_db, m_movements);
    insertRows(m_db, QStringLiteral("sanalpos"),
               names({"sirano", "carino", "tarih", "tutar", "kartsahibi", "kartson4", "onaykodu"}), m_payments);
    insertRows(m_db, QStringLiteral("tahsilat"), names({"tahsilatno", "carino", "tarih", "turu", "evrakno", "sanalposno"}),
               m_collections);
    insertRows(m_db, QStringLiteral("tahsilat_satir"),
               names({"tahsilatno", "cins", "vade", "tutar", "aciklama", "ref", "saat"}), m_entries);
    insertRows(m_db, QStringLiteral("cari_hareket"),
               names({"carino", "tarih", "turadi", "evrak", "borc", "alacak", "aciklama", "belgeno"}), m_statement);
    if (m_db.driverName() != u"QSQLITE") {
        // setval with false makes the next generated key MAX + 1; if orders end at 4, the next one
        // gets 5.
        for (const auto &[table, key] : {std::pair{"siparis", "idno"}, {"siparis_satir", "sirano"}, {"fatura", "faturano"},
                                         {"tahsilat", "tahsilatno"}, {"sanalpos", "sirano"}}) {
            runSql(m_db, QStringLiteral("SELECT setval(pg_get_serial_sequence('%1', '%2'),"
                                        " (SELECT COALESCE(MAX(%2), 0) + 1 FROM %1), false)")
                             .arg(QLatin1String(table), QLatin1String(key)));
        }
        // Fresh statistics, or the planner scans whole tables for one customer's orders.
        runSql(m_db, QStringLiteral("ANALYZE siparis, siparis_satir, siparis_degisiklik, fatura, stok_hareket, sanalpos,"
                                    " tahsilat, tahsilat_satir, cari_hareket"));
    }
}

} // namespace appserver::seeding
