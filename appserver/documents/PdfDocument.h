#pragma once

#include <QByteArray>
#include <QString>

// The wholesaler's printed documents (card receipts, reports): an A4 PDF with the firm's header
// above a body of simple HTML. Rendering needs a QGuiApplication; the server runs one on the
// offscreen platform.
namespace appserver::documents {

struct PdfPage {
    QString title;    // the document's name, under the header and in the PDF's metadata
    QString bodyHtml; // tables and paragraphs; every value in it must already be HTML-escaped
};

// Throws std::runtime_error when the program runs no QGuiApplication.
QByteArray renderPdf(const PdfPage &page);

// Escapes a value for the body.
QString html(const QString &text);

} // namespace appserver::documents
