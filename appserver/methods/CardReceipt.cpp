/*
 * Builds the card payment receipt as a two-column table of captions and values and renders it
 * through renderPdf.
 */
#include "CardReceipt.h"

#include "appserver/documents/PdfDocument.h"

#include <QLocale>

namespace appserver {

using documents::html;

namespace {

QString row(const QString &caption, const QString &value)
{
    // Caption and value are both escaped here, as renderPdf requires of its body.
    return QStringLiteral("<tr><th>%1</th><td>%2</td></tr>").arg(html(caption), html(value));
}

} // namespace

QByteArray cardReceiptPdf(const CardPaymentRecord &p)
{
    const QLocale turkish(QLocale::Turkish, QLocale::Turkey);
    // The amount uses Turkish grouping and a decimal comma, so 1500 becomes "1.500,00 TL". The
    // card shows a fixed mask followed only by kartSon4, and the date includes hours and minutes.
    const QString body = QStringLiteral("<p>Aşağıdaki kredi kartı ödemesi hesabınıza tahsilat olarak işlenmiştir.</p><table>")
        + row(QStringLiteral("Ödeme No"), QString::number(p.sirano))
        + row(QStringLiteral("Tarih"), p.tarih.toString(QStringLiteral("dd.MM.yyyy HH:mm")))
        + row(QStringLiteral("Cari"), p.cariAdi)
        + row(QStringLiteral("Cari Kod"), p.cariKod)
        + row(QStringLiteral("Tutar"), turkish.toString(p.tutar, 'f', 2) + QStringLiteral(" TL"))
        + row(QStringLiteral("Kart Sahibi"), p.kartSahibi)
        + row(QStringLiteral("Kart No"), QStringLiteral("**** **** **** ") + p.kartSon4)
        + row(QStringLiteral("Onay Kodu"), p.onayKodu)
        + QStringLiteral("</table><p>Bu belge bilgi amaçlıdır.</p>");
    return documents::renderPdf({QStringLiteral("Sanal POS Tahsilat Makbuzu"), body});
}

} // namespace appserver
