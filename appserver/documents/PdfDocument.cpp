/*
 * Renders a titled HTML body into A4 PDF bytes in memory through QTextDocument and QPdfWriter,
 * with a fixed firm header and a shared style sheet above the body. html is the escaping every
 * caller uses for values, and header applies it to the title as well.
 */
#include "PdfDocument.h"

#include <QBuffer>
#include <QDateTime>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>
#include <stdexcept>

namespace appserver::documents {

using namespace Qt::StringLiterals;

namespace {

// This is the default style for every document. The num class here is the one table in the reports
// puts on right-aligned cells.
const char *const kStyle = R"(
body { font-family: 'DejaVu Sans', sans-serif; font-size: 10pt; color: #222; }
h1 { font-size: 15pt; color: #a01010; margin: 0; }
h2 { font-size: 12pt; margin-top: 14px; }
.firm { font-size: 8pt; color: #555; }
table { border-collapse: collapse; }
th { background: #e8e8e8; text-align: left; padding: 3px 6px; }
td { padding: 3px 6px; border-bottom: 1px solid #ccc; }
td.num { text-align: right; }
)";

QString header(const QString &title)
{
    return u"<h1>TOLVAR OTOMOTİV</h1>"
           u"<p class='firm'>Tolvar Otomotiv Yedek Parça San. ve Tic. A.Ş.</p><hr/><h2>"_s
        + html(title) + u"</h2>"_s;
}

} // namespace

QString html(const QString &text)
{
    return text.toHtmlEscaped();
}

QByteArray renderPdf(const PdfPage &page)
{
    // Without one, drawing text aborts the whole process; a failed document must fail alone.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        throw std::runtime_error("Documents cannot be drawn: the program runs no GUI application");
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer lives in this inner scope so it is finished and destroyed before bytes is
        // returned.
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        writer.setResolution(300);
        writer.setTitle(page.title);
        writer.setCreator(QStringLiteral("tolvar-appserver"));

        QTextDocument document;
        document.setDefaultStyleSheet(QString::fromUtf8(kStyle));
        document.setHtml(u"<html><body>"_s + header(page.title) + page.bodyHtml + u"</body></html>"_s);
        // Text is laid out on the printable area in device pixels. A4 less 15 mm margins is 180 ×
        // 267 mm, about 2126 × 3154 pixels at 300 dpi.
        document.setPageSize(writer.pageLayout().paintRectPixels(writer.resolution()).size());
        document.print(&writer);
    }
    return bytes;
}

} // namespace appserver::documents
