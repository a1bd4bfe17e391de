/*
 * Computes the amounts of a stock movement line, reads movements from stok_hareket and builds a
 * Turkish overdue-invoice notice. The amount methods build on each other: tlTutar and
 * toplamIndirim feed netTlTutar, which in turn feeds the tax, the VAT-inclusive total and the unit
 * prices. overdueNotice sums the invoices with invoicesByDueDate and settles the customer's credit
 * against them, oldest due date first.
 */
#include "Movements.h"

#include "Pricing.h"
#include "Sql.h"

#include <QLocale>
#include <QSqlQuery>
#include <QVariant>

namespace appserver {

double StockMovement::tlTutar() const
{
    return roundMoney(miktar * birimfiyat);
}

double StockMovement::toplamMasraf() const
{
    return roundMoney(masraf1 + masraf2);
}

double StockMovement::toplamIndirim() const
{
    // Discounts chain, each applied to what the previous one left: 2 × 50 = 100 with rates 10 and
    // 5 gives 90, then 85.5, a discount of 14.5. Rates of 0 or less are skipped.
    double net = miktar * birimfiyat;
    for (const double rate : indirim) {
        if (rate > 0)
            net -= net * rate / 100.0;
    }
    return roundMoney(tlTutar() - roundMoney(net));
}

double StockMovement::netTlTutar() const
{
    return roundMoney(tlTutar() - toplamIndirim() + toplamMasraf());
}

double StockMovement::netBirimFiyat() const
{
    // A quantity of 0 gives a unit price of 0 instead of a division by zero.
    return miktar != 0 ? roundMoney(netTlTutar() / miktar) : 0;
}

double StockMovement::tlVergi() const
{
    return roundMoney(netTlTutar() * kdv / 100.0);
}

double StockMovement::kdvDahilTutar() const
{
    return roundMoney(netTlTutar() + tlVergi());
}

double StockMovement::kdvDahilBirimFiyat() const
{
    return miktar != 0 ? roundMoney(kdvDahilTutar() / miktar) : 0;
}

StockMovement movementAt(const QSqlQuery &q)
{
    StockMovement m;
    // Dates are read as ISO text; text that does not parse leaves an invalid QDate.
    m.tarih = QDate::fromString(q.value(0).toString(), Qt::ISODate);
    m.vade = QDate::fromString(q.value(1).toString(), Qt::ISODate);
    m.turu = q.value(2).toString();
    m.evrakseri = q.value(3).toString();
    m.barkod = q.value(4).toString();
    m.stokcarikod = q.value(5).toString();
    m.satici = q.value(6).toString();
    m.evraksira = q.value(7).toInt();
    m.miktar = q.value(8).toDouble();
    m.birimfiyat = q.value(9).toDouble();
    m.kdv = q.value(10).toInt();
    for (int i = 0; i < 8; ++i)
        m.indirim[i] = q.value(11 + i).toDouble();
    m.masraf1 = q.value(19).toDouble();
    m.masraf2 = q.value(20).toDouble();
    return m;
}

QList<StockMovement> stockMovements(const QSqlDatabase &db, int carino, int stokno)
{
    QSqlQuery q = runSql(db, QStringLiteral(
        "SELECT h.tarih, h.vade, h.turu, h.evrakseri, s.barkod, c.carikod, h.satici, h.evraksira, h.miktar,"
        " h.birimfiyat, h.kdv, h.indirim1, h.indirim2, h.indirim3, h.indirim4, h.indirim5, h.indirim6,"
        " h.indirim7, h.indirim8, h.masraf1, h.masraf2"
        " FROM stok_hareket h JOIN stok s ON s.stokno = h.stokno JOIN cari c ON c.carino = h.carino"
        " WHERE h.carino = ? AND h.stokno = ? ORDER BY h.tarih, h.harno"), {carino, stokno});
    QList<StockMovement> rows;
    while (q.next())
        rows.append(movementAt(q));
    return rows;
}

namespace {

struct Invoice {
    QDate vade;
    double total = 0;
};

QList<Invoice> invoicesByDueDate(const QSqlDatabase &db, int carino)
{
    QSqlQuery q = runSql(db, QStringLiteral(
        "SELECT evrakseri, evraksira, vade, miktar, birimfiyat, kdv, indirim1, indirim2, indirim3, indirim4,"
        " indirim5, indirim6, indirim7, indirim8, masraf1, masraf2 FROM stok_hareket"
        " WHERE carino = ? AND turu = ? ORDER BY vade, evrakseri, evraksira"), {carino, salesInvoice});
    QList<Invoice> invoices;
    QString lastKey;
    while (q.next()) {
        // Consecutive lines that share a document series and sequence number form one invoice,
        // whose due date comes from its first line.
        const QString key = q.value(0).toString() + u'/' + q.value(1).toString();
        StockMovement m;
        m.miktar = q.value(3).toDouble();
        m.birimfiyat = q.value(4).toDouble();
        m.kdv = q.value(5).toInt();
        for (int i = 0; i < 8; ++i)
            m.indirim[i] = q.value(6 + i).toDouble();
        m.masraf1 = q.value(14).toDouble();
        m.masraf2 = q.value(15).toDouble();
        if (key != lastKey)
            invoices.append({QDate::fromString(q.value(2).toString(), Qt::ISODate), 0});
        // The invoice total is the rounded sum of its lines' VAT-inclusive amounts.
        invoices.last().total = roundMoney(invoices.last().total + m.kdvDahilTutar());
        lastKey = key;
    }
    return invoices;
}

} // namespace

QString overdueNotice(const QSqlDatabase &db, int carino, const QDate &today)
{
    // The customer's collections (alacak) are the credit; without a row, the fallback 0 applies.
    double credit = scalarSql(db, QStringLiteral("SELECT alacak FROM cari_bakiye WHERE carino = ?"), {carino}, 0).toDouble();
    int count = 0;
    double overdue = 0;
    QDate oldest;
    for (const Invoice &invoice : invoicesByDueDate(db, carino)) {
        // Credit covers each invoice in due-date order. With 150 of credit and invoices of 100 and
        // 80, the first is left with 0 open and the second with 30, and the credit ends at 0.
        const double open = roundMoney(invoice.total - std::min(credit, invoice.total));
        credit = std::max(0.0, credit - invoice.total);
        // Covered invoices, invoices without a valid due date and invoices due today or later do
        // not count, though they still use up credit.
        if (open <= 0 || !invoice.vade.isValid() || invoice.vade >= today)
            continue;
        ++count;
        overdue = roundMoney(overdue + open);
        // Invoices come in ascending due date, so the first overdue one is the oldest.
        if (!oldest.isValid())
            oldest = invoice.vade;
    }
    if (count == 0)
        return {};
    const QLocale turkish(QLocale::Turkish, QLocale::Turkey);
    return QStringLiteral("Vadesi geçmiş %1 adet faturanız bulunmaktadır. Gecikmiş tutar: %2 TL, "
                          "en eski vade: %3 (%4 gün). Lütfen ödemenizi yapınız.")
        .arg(count)
        .arg(turkish.toString(overdue, 'f', 2), oldest.toString(QStringLiteral("dd.MM.yyyy")))
        .arg(oldest.daysTo(today));
}

} // namespace appserver
