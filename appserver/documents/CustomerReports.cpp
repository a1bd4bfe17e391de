/*
 * Builds the HTML bodies of three customer reports and hands each one, with its title, to
 * renderPdf to get an A4 PDF. Values are formatted by money and day. They are then escaped as they
 * enter table or paragraph, so callers pass raw text and the body meets renderPdf's rule that
 * everything in it is already escaped. customerHeading and documentTable are shared by the two
 * one-customer reports. documentTable and receivablesPdf both append a totals row whose sums go
 * through roundMoney after each row is added.
 */
#include "CustomerReports.h"

#include "PdfDocument.h"

#include "appserver/store/Pricing.h"

#include <QLocale>

namespace appserver::documents {

namespace {

// Uses Turkish digit grouping and a decimal comma with two places, so 1234.5 becomes "1.234,50".
QString money(double value)
{
    return QLocale(QLocale::Turkish, QLocale::Turkey).toString(value, 'f', 2);
}

// An invalid date, such as a document with no due date, gives an empty cell instead of text.
QString day(const QDate &date)
{
    return date.isValid() ? date.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

// A table whose cells are escaped here; columns named in `numeric` are right-aligned.
QString table(const QStringList &headers, const QList<QStringList> &rows, const QList<int> &numeric = {})
{
    // Header cells are escaped too but never get the num class, so they stay left-aligned by the
    // style sheet. The numeric indexes apply only to data cells, counted within each row.
    QString out = QStringLiteral("<table width='100%'><tr>");
    for (const QString &h : headers)
        out += QStringLiteral("<th>%1</th>").arg(html(h));
    out += QStringLiteral("</tr>");
    for (const QStringList &row : rows) {
        out += QStringLiteral("<tr>");
        // Rows need not match the header count. Each row writes as many cells as it holds.
        for (qsizetype i = 0; i < row.size(); ++i)
            out += QStringLiteral("<td%1>%2</td>").arg(numeric.contains(int(i)) ? QStringLiteral(" class='num'") : QString(), html(row[i]));
        out += QStringLiteral("</tr>");
    }
    return out + QStringLiteral("</table>");
}

QString paragraph(const QString &label, const QString &value)
{
    return QStringLiteral("<p><b>%1</b> %2</p>").arg(html(label), html(value));
}

// The address line joins adres1, adres2 and ilce/il with commas. The label and value of each
// paragraph are escaped separately.
QString customerHeading(const CustomerRow &c)
{
    return paragraph(QStringLiteral("Cari:"), c.carikod + QStringLiteral(" - ") + c.adi)
           + paragraph(QStringLiteral("Temsilci:"), c.saticisi)
           + paragraph(QStringLiteral("Adres:"), QStringList{c.adres1, c.adres2, c.ilce + u'/' + c.il}.join(QStringLiteral(", ")));
}

QString balanceTable(const Balance &b)
{
    return table({QStringLiteral("Borç"), QStringLiteral("Alacak"), QStringLiteral("Bakiye")},
                 {{money(b.borc), money(b.alacak), money(b.bakiye())}}, {0, 1, 2});
}

// Documents with their totals; `withRepresentative` adds who sold.
QString documentTable(const QList<CustomerDocument> &documents, bool withRepresentative)
{
    // The due-date column is always present. Only the satici column is optional.
    QStringList headers{QStringLiteral("Tarih"), QStringLiteral("Evrak"), QStringLiteral("Türü"), QStringLiteral("Vade")};
    if (withRepresentative)
        headers << QStringLiteral("Satıcı");
    // This is the index of the first money column, and it shifts with the optional column. It is 4
    // without a representative and 5 with one, so the right-aligned columns are 4–6 or 5–7.
    const int first = int(headers.size());
    headers << QStringLiteral("Net Tutar") << QStringLiteral("KDV") << QStringLiteral("Toplam");
    QList<QStringList> rows;
    double net = 0, vergi = 0, toplam = 0;
    for (const CustomerDocument &d : documents) {
        QStringList row{day(d.tarih), d.evrak, d.turu, day(d.vade)};
        if (withRepresentative)
            row << d.satici;
        rows.append(row << money(d.net) << money(d.vergi) << money(d.toplam));
        // The running sums pass through roundMoney after every document, not once at the end. The
        // total row shows these sums, not a total of the formatted cells.
        net = roundMoney(net + d.net);
        vergi = roundMoney(vergi + d.vergi);
        toplam = roundMoney(toplam + d.toplam);
    }
    // The total row starts with `first` empty cells so its three sums line up under the money
    // columns. The label overwrites the first cell, e.g. "Toplam (3 evrak)". An empty document
    // list still gets a total row with count 0 and zero sums.
    QStringList total(first, QString());
    total[0] = QStringLiteral("Toplam (%1 evrak)").arg(documents.size());
    rows.append(total << money(net) << money(vergi) << money(toplam));
    return table(headers, rows, {first, first + 1, first + 2});
}

} // namespace

// Reads c.orders by index 0 to 5, one count per status column, so the row needs at least six
// counts. The documents are shown without the satici column.
QByteArray customerSummaryPdf(const CustomerRow &c, const QList<CustomerDocument> &documents, const QDate &date)
{
    QString body = customerHeading(c) + paragraph(QStringLiteral("Tarih:"), day(date));
    body += QStringLiteral("<h3>Bakiye</h3>") + balanceTable(c.balance);
    body += QStringLiteral("<h3>Siparişler</h3>")
            + table({QStringLiteral("Alındı"), QStringLiteral("Onaylandı"), QStringLiteral("Görüldü"),
                     QStringLiteral("Parçalı Hazırlandı"), QStringLiteral("Hazırlandı"), QStringLiteral("Sevk Edildi")},
                    {{QString::number(c.orders[0]), QString::number(c.orders[1]), QString::number(c.orders[2]),
                      QString::number(c.orders[3]), QString::number(c.orders[4]), QString::number(c.orders[5])}},
                    {0, 1, 2, 3, 4, 5});
    body += QStringLiteral("<h3>Son bir yılın faturaları</h3>") + documentTable(documents, false);
    return renderPdf({QStringLiteral("Cari Özeti"), body});
}

// Builds one row per customer plus a total row. The total's balance comes from total.bakiye() over
// the summed borc and alacak, not from adding up each row's balance.
QByteArray receivablesPdf(const QList<CustomerRow> &customers, const QString &whose, const QDate &date)
{
    QList<QStringList> rows;
    Balance total;
    for (const CustomerRow &c : customers) {
        rows.append({c.carikod, c.adi, c.saticisi, money(c.balance.borc), money(c.balance.alacak),
                     money(c.balance.bakiye())});
        total.borc = roundMoney(total.borc + c.balance.borc);
        total.alacak = roundMoney(total.alacak + c.balance.alacak);
    }
    // The label fills the code column, and the name and representative cells stay empty. This puts
    // the three sums under columns 3–5, the ones marked numeric.
    rows.append({QStringLiteral("Toplam (%1 cari)").arg(customers.size()), QString(), QString(), money(total.borc),
                 money(total.alacak), money(total.bakiye())});
    const QString body = paragraph(QStringLiteral("Temsilci:"), whose) + paragraph(QStringLiteral("Tarih:"), day(date))
                         + table({QStringLiteral("Cari Kod"), QStringLiteral("Cari Adı"), QStringLiteral("Temsilci"),
                                  QStringLiteral("Borç"), QStringLiteral("Alacak"), QStringLiteral("Bakiye")},
                                 rows, {3, 4, 5});
    return renderPdf({QStringLiteral("Cari Toplu Alacak Vadeleri"), body});
}

// Unlike the summary, this report's document table includes the satici column. Both ends of the
// range are printed with day, so an invalid end shows as empty.
QByteArray salesTablePdf(const CustomerRow &c, const QList<CustomerDocument> &documents, const DayRange &range)
{
    const QString body = customerHeading(c)
                         + paragraph(QStringLiteral("Tarih Aralığı:"), day(range.from) + QStringLiteral(" - ") + day(range.to))
                         + documentTable(documents, true);
    return renderPdf({QStringLiteral("Cari Alış Satış Tablosu (Satıcılı)"), body});
}

} // namespace appserver::documents
