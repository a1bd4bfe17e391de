/*
 * Renders a one-page PDF with renderPdf, writes it to a temporary file, and runs pdftotext on it
 * to check that the words come back.
 */
#include "appserver/documents/PdfDocument.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using appserver::documents::PdfPage;

// A document is only worth sending if a reader can get its words back: Turkish letters included,
// markup in a value shown as text.
class TestPdfDocument : public QObject {
    Q_OBJECT

private slots:
    void textReadsBack()
    {
        const QString pdftotext = QStandardPaths::findExecutable(u"pdftotext"_s);
        // Skipped rather than failed where the tool is absent.
        if (pdftotext.isEmpty())
            QSKIP("pdftotext is not installed");
        const PdfPage page{u"Sanal Pos Ödeme Makbuzu"_s,
                           u"<p>Müşteri: "_s + appserver::documents::html(u"ŞİŞLİ <OTO> & Ğ"_s) + u"</p>"_s};
        const QByteArray pdf = appserver::documents::renderPdf(page);
        QVERIFY(pdf.startsWith("%PDF-"));

        QTemporaryDir dir;
        QFile file(dir.filePath(u"doc.pdf"_s));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(pdf);
        file.close();
        QProcess reader;
        reader.start(pdftotext, {u"-enc"_s, u"UTF-8"_s, file.fileName(), u"-"_s});
        QVERIFY(reader.waitForFinished(20000));
        const QString text = QString::fromUtf8(reader.readAllStandardOutput());
        // The page passed in holds no such text, so this heading comes from renderPdf itself.
        QVERIFY2(text.contains(u"TOLVAR OTOMOTİV"_s), qPrintable(text));
        QVERIFY2(text.contains(u"Sanal Pos Ödeme Makbuzu"_s), qPrintable(text));
        QVERIFY2(text.contains(u"Müşteri: ŞİŞLİ <OTO> & Ğ"_s), qPrintable(text));
    }
};

QTEST_MAIN(TestPdfDocument)
#include "test_pdf_document.moc"
