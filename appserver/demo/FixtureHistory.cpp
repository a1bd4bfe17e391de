/*
 * Completes the fixture's history. Loose movements written earlier first get invoice headers and
 * statement lines; then a HistoryWriter records four orders in different states, one invoice, two
 * cash collections and a card payment, and writes them with one write call. Dates are counted from
 * the current day at noon, so each record keeps its age whenever the tests run.
 */
#include "FixtureHistory.h"

#include "HistorySeeding.h"

#include "appserver/store/Sql.h"
#include "appserver/store/Statement.h"

#include <QSqlQuery>

namespace appserver {

namespace {

using namespace seeding;

SeedLine line(int stokno, const char16_t *barkod, const char16_t *adi, double miktar, double fiyat, Rates rates,
              double teslimedilen)
{
    SeedLine l;
    l.stokno = stokno;
    l.barkod = QString::fromUtf16(barkod);
    l.stokadi = QString::fromUtf16(adi);
    l.miktar = miktar;
    l.birimfiyat = fiyat;
    l.rates = rates;
    l.teslimedilen = teslimedilen;
    return l;
}

int userNamed(const QSqlDatabase &db, const QString &name)
{
    return scalarSql(db, QStringLiteral("SELECT sirano FROM kullanici WHERE adi = ?"), {name}, 0).toInt();
}

// The movements written before invoices had headers become invoices with statement lines: a
// return is a credit, anything else a debit.
void invoiceLooseMovements(const QSqlDatabase &db)
{
    // Groups the rows without faturano by document, oldest first, so invoice numbers rise with the
    // date; MIN yields one value per group for each other column.
    QSqlQuery q = runSql(db, QStringLiteral(
        "SELECT carino, evrakseri, evraksira, MIN(tarih), MIN(turu), MIN(satici), MIN(vade) FROM stok_hareket"
        " WHERE faturano IS NULL GROUP BY carino, evrakseri, evraksira ORDER BY MIN(tarih), evraksira"));
    struct Loose {
        int carino, evraksira;
        QString evrakseri, tarih, turu, satici, vade;
    };
    // Every group is read and the query finished before the first write, so the SELECT is not
    // still open while stok_hareket changes.
    QList<Loose> loose;
    while (q.next()) {
        loose.append({q.value(0).toInt(), q.value(2).toInt(), q.value(1).toString(), q.value(3).toString(),
                      q.value(4).toString(), q.value(5).toString(), q.value(6).toString()});
    }
    q.finish();
    // Numbering continues after the highest faturano and starts at 1 on an empty table.
    int faturano = scalarSql(db, QStringLiteral("SELECT COALESCE(MAX(faturano), 0) FROM fatura"), {}, 0).toInt();
    for (const Loose &l : std::as_const(loose)) {
        ++faturano;
        // FTR with sequence 7 gives FTR000007; vadegun counts days from date to due date, e.g. 30
        // for an invoice dated 90 days ago and due 60 days ago, and 0 without a due date.
        const QString evrak = l.evrakseri + QString::number(l.evraksira).rightJustified(6, u'0');
        const int vadegun = l.vade.isEmpty() ? 0 : int(QDate::fromString(l.tarih, Qt::ISODate).daysTo(QDate::fromString(l.vade, Qt::ISODate)));
        runSql(db, QStringLiteral("INSERT INTO fatura (faturano, carino, tarih, turadi, evrakno, vadegun, satici)"
                                  " VALUES (?, ?, ?, ?, ?, ?, ?)"), {faturano, l.carino, l.tarih, l.turu, evrak, vadegun, l.satici});
        runSql(db, QStringLiteral("UPDATE stok_hareket SET faturano = ? WHERE carino = ? AND evrakseri = ? AND evraksira = ?"),
               {faturano, l.carino, l.evrakseri, l.evraksira});
        // The total including VAT is read after the movements are linked, so it covers every row
        // of the document; a type containing İade is booked as alacak, any other as borc.
        const double total = invoiceTotals(db, faturano)->kdvDahil;
        const bool credit = l.turu.contains(QStringLiteral("İade"));
        runSql(db, QStringLiteral("INSERT INTO cari_hareket (carino, tarih, turadi, evrak, borc, alacak, belgeno)"
                                  " VALUES (?, ?, ?, ?, ?, ?, ?)"),
               {l.carino, l.tarih, l.turu, evrak, credit ? 0.0 : total, credit ? total : 0.0, faturano});
    }
}

} // namespace

void seedFixtureHistory(const QSqlDatabase &db)
{
    invoiceLooseMovements(db);
    const QDate today = QDate::currentDate();
    const QTime noon(12, 0);
    // User numbers are read from kullanici, so seedPeople must have run.
    const int dealer = userNamed(db, QStringLiteral("BAYI0"));
    HistoryWriter w(db);

    SeedOrder shipped{1001, dealer, QDateTime(today.addDays(-20), noon), 1, 1, 1, QStringLiteral("Acil lütfen"),
                      QStringLiteral("Eksik parça ayrıca gönderilecek."), QStringLiteral("Fiyatlar sabittir."),
                      OrderState::Shipped, {}};
    // Both sign lamps are delivered but only one of three gaskets; the received order prices item
    // 2 at its campaign price of 199.90.
    shipped.lines = {line(6, u"8690000000062", u"Çamurluk Sinyali Sağ", 2, 89.90, {10, 0, 0, 0}, 2),
                     line(8, u"8690000000086", u"Silindir Kapak Contası", 3, 610.00, {}, 1)};
    const int shippedNo = w.addOrder(shipped);
    // Only the shipped order is invoiced, one day after it was placed.
    w.addInvoice(shipped, shippedNo, today.addDays(-19), salesInvoice, 30, QStringLiteral("Ahmet Kaya"));

    SeedOrder received{1001, dealer, QDateTime(today.addDays(-2), noon), 2, 2, 3, QString(), QString(), QString(),
                       OrderState::Received, {}};
    received.lines = {line(2, u"8690000000024", u"Yağ Filtresi", 5, 199.90, {}, 0),
                      line(4, u"8690000000048", u"Şanzıman Yağı 75W90 1 Lt", 1, 320.00, {10, 5, 0, 0}, 0)};
    w.addOrder(received);

    SeedOrder prepared{1001, dealer, QDateTime(today.addDays(-5), noon), 1, 1, 2, QString(), QString(), QString(),
                       OrderState::PartlyPrepared, {}};
    prepared.lines = {line(3, u"8690000000031", u"Fren Diski Ön Havalı", 2, 480.50, {10, 0, 0, 0}, 0)};
    w.addOrder(prepared);

    SeedOrder other{1002, userNamed(db, QStringLiteral("BAYI3")), QDateTime(today.addDays(-3), noon), 1, 1, 1,
                    QString(), QString(), QString(), OrderState::Approved, {}};
    other.lines = {line(7, u"8690000000079", u"Fren Balatası Arka", 4, 90.00, {25, 5, 0, 0}, 0)};
    w.addOrder(other);

    // 1001 and 1004 each get 100.00 in cash, 60 and 50 days ago, and 1001 also a card payment 30
    // days ago.
    w.addCollection(1001, today.addDays(-60), collectionKind,
                    {{QStringLiteral("Nakit"), 100.00, {}, QStringLiteral("Kasa tahsilatı"), {}}});
    w.addCardPayment(1001, QDateTime(today.addDays(-30), QTime(14, 30)), fixture::cardPaymentAmount,
                     QStringLiteral("AYŞE YILMAZ"), QStringLiteral("4242"));
    w.addCollection(1004, today.addDays(-50), collectionKind,
                    {{QStringLiteral("Nakit"), 100.00, {}, QStringLiteral("Kasa tahsilatı"), {}}});
    // write is called once, after every order, invoice and payment has been added.
    w.write();
}

} // namespace appserver
