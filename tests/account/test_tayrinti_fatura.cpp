/*
 * Tests the Tayrinti_fatura invoice window built straight from datasets. A one-line invoice fills
 * the header labels from its line columns and the money labels from the totals row, in the Turkish
 * format. A fetch with no fields, or with fields but no row, leaves empty labels and 0,00 totals.
 * Button2Click saves the lines to the path returned by the injected function. Each test calls
 * EnIyile after building the window and before reading it.
 */
#include "HesapVerisi.h"

#include "account/Tayrinti_fatura.h"
#include "widgets/DataGrid.h"
#include "wire/columns/InvoiceLines.h"
#include "wire/columns/InvoiceTotals.h"

#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
namespace lines = wire::columns::invoice_lines;
namespace totals = wire::columns::invoice_totals;

namespace {

// One invoice line; every column empty but those given.
std::unique_ptr<data::DataSet> faturaSatiri(const QHash<QString, QVariant> &degerler)
{
    // Cells follow the column order. A name missing from degerler gives an invalid QVariant, which
    // is an empty cell.
    const QList<wire::Column> columns = lines::list();
    QVariantList cells;
    for (const wire::Column &c : columns)
        cells.append(degerler.value(c.name));
    return tekSatir(columns, cells);
}

// Reads a label's text by its object name.
QString etiket(const QDialog &pencere, const char *name)
{
    return pencere.findChild<QLabel *>(QLatin1String(name))->text();
}

} // namespace

// The invoice window over invoices built here.
class TestTayrintiFatura : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    }

    void aOneLineInvoiceShowsItsHeaderAndTotals()
    {
        auto fatura = faturaSatiri({{lines::STOKHAR_HAREKETTARIHI, QDate(2026, 3, 14)},
                                    {lines::STOKHAR_HAREKETTIPI2, u"Satış & İade Faturası"_s},
                                    {lines::SATICIADI, u"Ahmet Kaya"_s},
                                    {lines::EVRAKNO, u"SF000042"_s},
                                    {lines::STOKHAR_VADE, 30.0},
                                    {lines::OEMNO, u"04465-42160"_s},
                                    {lines::STOKHAR_MIKTAR, 1500.0}});
        // The totals follow the order of totals::list. The labels show that 1500 is the subtotal,
        // 150 the discount, 1350 the net, 2584.5 the grand total and 1234.5 the tax.
        auto alt = tekSatir(totals::list(), {1500.0, 150.0, 1350.0, 2584.5, 1234.5});
        Tayrinti_fatura pencere(nullptr, std::move(fatura), std::move(alt));
        pencere.EnIyile();

        // The date shows in the locale's short format.
        QCOMPARE(etiket(pencere, "_tarih"), QLocale().toString(QDate(2026, 3, 14), QLocale::ShortFormat));
        // The & is shown as written, with no character dropped.
        QCOMPARE(etiket(pencere, "_evrakcinsi"), u"Satış & İade Faturası"_s);
        QCOMPARE(etiket(pencere, "_saticiadi"), u"Ahmet Kaya"_s);
        QCOMPARE(etiket(pencere, "_evrakno"), u"SF000042"_s);
        QCOMPARE(etiket(pencere, "_vadegun"), u"30"_s); // read before the money format
        QCOMPARE(etiket(pencere, "aratoplaml"), u"1.500,00"_s);
        QCOMPARE(etiket(pencere, "indiriml"), u"150,00"_s);
        QCOMPARE(etiket(pencere, "nettutarl"), u"1.350,00"_s);
        QCOMPARE(etiket(pencere, "vergil"), u"1.234,50"_s);
        QCOMPARE(etiket(pencere, "geneltoplaml"), u"2.584,50"_s);
        // The OEMNO footer counts lines, here 1. The amount footer sums them, in the same money
        // format as the cell.
        QCOMPARE(pencere.grid()->footerText(lines::OEMNO), u"1"_s);
        QCOMPARE(pencere.grid()->footerText(lines::STOKHAR_MIKTAR), u"1.500,00"_s);
        QCOMPARE(pencere.grid()->displayText(0, lines::STOKHAR_MIKTAR), u"1.500,00"_s);
    }

    void aSkippedFetchLeavesAnEmptyWindowWithZeroTotals_data()
    {
        QTest::addColumn<bool>("alanlarVar");
        QTest::newRow("no fields at all") << false;
        QTest::newRow("fields but no row") << true;
    }

    void aSkippedFetchLeavesAnEmptyWindowWithZeroTotals()
    {
        QFETCH(bool, alanlarVar);
        // Builds either bare datasets with no fields, or datasets that have every column and no
        // row.
        auto fatura = alanlarVar ? tekSatir(lines::list(), {}) : std::make_unique<data::DataSet>();
        auto alt = alanlarVar ? tekSatir(totals::list(), {}) : std::make_unique<data::DataSet>();
        Tayrinti_fatura pencere(nullptr, std::move(fatura), std::move(alt));
        pencere.EnIyile();
        for (const char *name : {"aratoplaml", "indiriml", "nettutarl", "vergil", "geneltoplaml"})
            QCOMPARE(etiket(pencere, name), u"0,00"_s);
        for (const char *name : {"_tarih", "_evrakcinsi", "_saticiadi", "_evrakno", "_vadegun"})
            QCOMPARE(etiket(pencere, name), QString());
        // No row reaches the grid.
        QCOMPARE(pencere.grid()->visibleRowCount(), 0);
    }

    void excelKaydetWritesTheLines()
    {
        QTemporaryDir klasor;
        const QString istenen = klasor.filePath(u"fatura.xls"_s);
        // The last argument stands in for the save dialog and returns istenen. There is no totals
        // dataset.
        Tayrinti_fatura pencere(nullptr, faturaSatiri({{lines::OEMNO, u"04465-42160"_s}}), nullptr,
                                [&](QWidget *) { return istenen; });
        pencere.Button2Click();
        // Asked for fatura.xls, the window writes a non-empty fatura.xlsx beside it.
        QVERIFY(QFileInfo(klasor.filePath(u"fatura.xlsx"_s)).size() > 0);
    }
};

QTEST_MAIN(TestTayrintiFatura)
#include "test_tayrinti_fatura.moc"
