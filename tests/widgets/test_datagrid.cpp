/*
 * Qt Test cases for DataGrid over the seven-row order set from GridFixture, under a Turkish
 * default locale, so footers read with comma decimals and dot thousands. Grid builds a shown grid
 * with the order columns and three footer summaries, and each slot builds a fresh one. The slots
 * change filters, sorting, grouping, widths or records, then check footers and the mapping between
 * view rows and data set rows. They also check the xlsx workbook the export writes, read back
 * through the unzip command.
 */
#include "GridFixture.h"
#include "widgets/DataGrid.h"
#include "widgets/FilterPopup.h"

#include <QApplication>
#include <QBuffer>
#include <QHeaderView>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QProcess>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Columns in view order. NOTU starts hidden but is offered in the customisation menu; STOKNO is
// hidden, not offered and takes no keyboard focus.
QList<GridColumn> orderColumns()
{
    GridColumn status{.field = u"DURUM"_s, .caption = u"Durum"_s, .kind = ColumnKind::StatusIcon};
    // Status 1 shows as Var and 0 as Yok; the other numbers have no icon entry and appear as plain
    // numbers.
    status.withIcon(1, QIcon(), u"Var"_s).withIcon(0, QIcon(), u"Yok"_s);
    return {
        {.field = u"SATICIADI"_s, .caption = u"Satıcı"_s, .weight = 2},
        {.field = u"ADI"_s, .caption = u"Açıklama"_s, .weight = 3, .kind = ColumnKind::WrappedText},
        {.field = u"MIKTAR"_s, .caption = u"Miktar"_s, .alignment = Qt::AlignRight | Qt::AlignVCenter},
        {.field = u"NETTUTAR"_s, .caption = u"Net Tutar"_s, .weight = 2},
        status,
        {.field = u"TARIH"_s, .caption = u"Sipariş Tarihi"_s, .weight = 2},
        {.field = u"NOTU"_s, .caption = u"Not"_s, .weight = 2, .visible = false},
        {.field = u"STOKNO"_s, .visible = false, .offered = false, .focusable = false},
    };
}

// Types text as a keyboard would, letters outside ASCII included.
void typeText(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        // Text-only key events with key code 0, so characters outside ASCII such as ı and İ reach
        // the view unchanged.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
    }
}

struct Grid {
    // Declared before grid, so the data set exists when the grid is built and is destroyed only
    // after the grid.
    std::unique_ptr<data::DataSet> orders = makeOrders();
    DataGrid grid;

    Grid()
    {
        grid.setColumns(orderColumns());
        grid.setDataSet(orders.get());
        // The footers hold a count of dates and sums of quantity and net amount, and they are read
        // back by field.
        grid.setSummaries({{u"TARIH"_s, SummaryKind::Count, {}},
                           {u"MIKTAR"_s, SummaryKind::Sum, {}},
                           {u"NETTUTAR"_s, SummaryKind::Sum, {}}});
        grid.resize(1000, 600);
        grid.show();
    }
};

QByteArray unzipEntry(const QString &archive, const QString &entry)
{
    QProcess unzip;
    unzip.start(u"unzip"_s, {u"-p"_s, archive, entry});
    // Any failure returns empty bytes, whether unzip is missing, the entry is absent or ten
    // seconds pass, and the export tests check for that first.
    if (!unzip.waitForFinished(10000) || unzip.exitCode() != 0)
        return {};
    return unzip.readAllStandardOutput();
}

} // namespace

class DataGridTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The footer and cell texts below depend on this locale's separators.
        QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    }

    void footerFollowsTheFilter()
    {
        Grid f;
        QCOMPARE(f.grid.footerText(u"TARIH"_s), u"7"_s);
        // 2 + 1 + 10 + 3 + 1.5 + 4 + 2 = 23.5.
        QCOMPARE(f.grid.footerText(u"MIKTAR"_s), u"23,50"_s);
        // 1234.5 + 99.99 + 450 + 2500.25 + 10 + 80 + 1000000 = 1004374.74.
        QCOMPARE(f.grid.footerText(u"NETTUTAR"_s), u"1.004.374,74"_s);
        f.grid.setValueFilter(u"SATICIADI"_s, {u"MEHMET"_s});
        // MEHMET owns rows 0, 2 and 5.
        QCOMPARE(f.grid.visibleRowCount(), 3);
        QCOMPARE(f.grid.footerText(u"TARIH"_s), u"3"_s);
        // Net amounts 1234.5 + 450 + 80 = 1764.5. Quantities 2 + 10 + 4 = 16 give the average
        // 16/3.
        QCOMPARE(f.grid.footerText(u"NETTUTAR"_s), u"1.764,50"_s);
        QCOMPARE(f.grid.summaryValue(u"MIKTAR"_s, SummaryKind::Average), 16.0 / 3);
    }

    void footerFollowsAnEditedRow()
    {
        Grid f;
        // Row 1 goes from 99.99 to 100, adding 0.01. The footer must follow the posted record
        // without any refresh call.
        f.orders->setRecNo(1);
        f.orders->edit();
        f.orders->setValue(u"NETTUTAR"_s, 100.0);
        f.orders->post();
        QCOMPARE(f.grid.footerText(u"NETTUTAR"_s), u"1.004.374,75"_s);
    }

    void filterButtonPicksValues()
    {
        Grid f;
        f.grid.setFilterButtons(true);
        QCOMPARE(f.grid.filterValues(u"SATICIADI"_s), (QStringList{u"AYŞE"_s, u"BÜLENT"_s, u"MEHMET"_s}));
        // Values come in numeric order 0, 1, 2, 3, 5, with statuses 0 and 1 shown by their
        // descriptions.
        QCOMPARE(f.grid.filterValues(u"DURUM"_s), (QStringList{u"Yok"_s, u"Var"_s, u"2"_s, u"3"_s, u"5"_s}));

        auto *header = f.grid.view()->horizontalHeader();
        const int column = f.grid.columnOf(u"SATICIADI"_s);
        const QRect section(header->sectionViewportPosition(column), 0, header->sectionSize(column), header->height());
        // Clicks six pixels inside the right edge of the Satıcı header, where the filter button is
        // expected.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(section.right() - 6, section.center().y()));
        auto *popup = qobject_cast<FilterPopup *>(QApplication::activePopupWidget());
        QVERIFY(popup);
        QCOMPARE(popup->list()->item(0)->text(), FilterPopup::allText());
        // Item 0 is the select-all entry, so the sorted sellers start at item 1 and BÜLENT is item
        // 2. BÜLENT owns rows 3 and 6.
        popup->list()->item(2)->setCheckState(Qt::Checked); // BÜLENT
        QCOMPARE(f.grid.valueFilter(u"SATICIADI"_s), QStringList{u"BÜLENT"_s});
        QCOMPARE(f.grid.visibleRowCount(), 2);
        // Checking the select-all entry clears the filter, and all seven rows return.
        popup->list()->item(0)->setCheckState(Qt::Checked);
        QCOMPARE(f.grid.visibleRowCount(), 7);
        popup->close();
        // A click on the button opens the filter; it does not sort.
        f.grid.setSortingEnabled(true);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(section.right() - 6, section.center().y()));
        // -1 means the click sorted no column.
        QCOMPARE(header->sortIndicatorSection(), -1);
        // Closes any popup the second click opened, so it cannot leak into the next test.
        if (QWidget *open = QApplication::activePopupWidget())
            open->close();
    }

    void incrementalSearch_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("kept");
        // ADI values by row: 0 KAMPANA BALATASI, 1 İTİCİ MİL, 2 FAR AMPULÜ, 3 KAYIŞ, 4 IŞIK GRUBU,
        // 5 KAPI KOLU, 6 FREN DİSKİ. The expected rows are the first that start with the typed
        // text, so ka stops at 0 and kay moves on to 3.
        QTest::newRow("first match") << u"ka"_s << 0 << u"ka"_s;
        QTest::newRow("moves on as letters narrow it") << u"kay"_s << 3 << u"kay"_s;
        QTest::newRow("dotted capital İ from i") << u"iti"_s << 1 << u"iti"_s;
        // Turkish case rules apply: i matches İ and ı matches I.
        QTest::newRow("plain I from ı") << u"ışık"_s << 4 << u"ışık"_s;
        // far finds row 2. An x after it would match nothing, so the x is dropped and the search
        // text stays far.
        QTest::newRow("letter that matches nothing is refused") << u"farx"_s << 2 << u"far"_s;
    }

    void incrementalSearch()
    {
        QFETCH(QString, typed);
        QFETCH(int, row);
        QFETCH(QString, kept);
        Grid f;
        f.grid.setFocusedRow(0);
        QTableView *view = f.grid.view();
        // The search runs in the ADI column, starting from the first row.
        view->setCurrentIndex(view->model()->index(0, f.grid.columnOf(u"ADI"_s)));
        typeText(view, typed);
        QCOMPARE(f.grid.focusedRow(), row);
        QCOMPARE(f.grid.searchText(), kept);
        // The grid moves the data set's current record along with its focused row.
        QCOMPARE(f.orders->recNo(), row);
    }

    void sortingKeepsRowsAddressedByDatasetRow()
    {
        Grid f;
        f.grid.setSortingEnabled(true);
        QCOMPARE(f.grid.sourceRowAt(0), 0);
        // Descending net amounts put row 6 (1000000) first, then row 3 (2500.25), then row 0
        // (1234.5).
        f.grid.sortBy(u"NETTUTAR"_s, Qt::DescendingOrder);
        QCOMPARE(f.grid.sourceRowAt(0), 6);
        QSignalSpy activated(&f.grid, &DataGrid::rowDoubleClicked);
        QTableView *view = f.grid.view();
        const QPoint cell = view->visualRect(view->model()->index(1, 1)).center();
        // After the sort, view row 1 is data set row 3; the single click focuses it before the
        // double-click.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, cell);
        QCOMPARE(activated.size(), 1);
        // The signal carries the data set row, not the view row.
        QCOMPARE(activated.first().first().toInt(), 3);
        QCOMPARE(f.grid.focusedValue(u"ADI"_s).toString(), u"KAYIŞ"_s);
    }

    void customisationOffersOnlyOfferedColumns()
    {
        Grid f;
        std::unique_ptr<QMenu> menu(f.grid.createCustomisationMenu());
        QStringList entries;
        for (QAction *action : menu->actions())
            entries.append(action->text());
        // STOKNO is not offered, so the menu has seven entries in column order, the hidden Not
        // included.
        QCOMPARE(entries, (QStringList{u"Satıcı"_s, u"Açıklama"_s, u"Miktar"_s, u"Net Tutar"_s, u"Durum"_s,
                                       u"Sipariş Tarihi"_s, u"Not"_s}));
        QVERIFY(!f.grid.isColumnVisible(u"NOTU"_s));
        // Entry 6 turns Not on, and entry 0 below turns Satıcı off.
        menu->actions().at(6)->trigger();
        QVERIFY(f.grid.isColumnVisible(u"NOTU"_s));
        menu->actions().at(0)->trigger();
        QVERIFY(!f.grid.isColumnVisible(u"SATICIADI"_s));
    }

    void keyboardSkipsColumnsWithoutFocus()
    {
        Grid f;
        // STOKNO is shown but still unfocusable, which proves that skipping depends on
        // focusability and not only on visibility.
        f.grid.setColumnVisible(u"STOKNO"_s, true);
        QTableView *view = f.grid.view();
        const int date = f.grid.columnOf(u"TARIH"_s);
        view->setCurrentIndex(view->model()->index(0, date));
        QTest::keyClick(view, Qt::Key_Right);
        QCOMPARE(f.grid.focusedField(), u"TARIH"_s); // STOKNO, the only column further right, takes no focus
        QTest::keyClick(view, Qt::Key_Left);
        // Left from TARIH goes to DURUM, the column just before it.
        QCOMPARE(f.grid.focusedField(), u"DURUM"_s);
    }

    void groupingWithFooters()
    {
        Grid f;
        f.grid.setGroupBy(u"SATICIADI"_s);
        // Three sellers give three groups, numbered in name order: AYŞE 0, BÜLENT 1, MEHMET 2.
        QCOMPARE(f.grid.groupCount(), 3);
        QCOMPARE(f.grid.view()->model()->headerData(1, Qt::Horizontal).toString(), u"Açıklama"_s);
        // Each group: header, rows, footer.
        QCOMPARE(f.grid.visibleRowCount(), 3 + 7 + 3);
        // View row 0 is a group header, which maps to no data set row.
        QCOMPARE(f.grid.sourceRowAt(0), -1);
        QCOMPARE(f.grid.sourceRowAt(1), 1); // AYŞE's first line
        QCOMPARE(f.grid.groupFooterText(2, u"NETTUTAR"_s), u"1.764,50"_s);
        QCOMPARE(f.grid.groupFooterText(1, u"TARIH"_s), u"2"_s);
        f.grid.setAllGroupsExpanded(false);
        // Collapsed groups still show their header and footer: 3 + 3 = 6.
        QCOMPARE(f.grid.visibleRowCount(), 6);
        QCOMPARE(f.grid.viewRowOf(3), -1);
        f.grid.setGroupExpanded(1, true);
        // Expanding BÜLENT adds its two lines: 6 + 2 = 8.
        QCOMPARE(f.grid.visibleRowCount(), 8);
        QVERIFY(f.grid.viewRowOf(3) > 0);
        // Sorting works inside the groups; the groups stay in order.
        f.grid.setAllGroupsExpanded(true);
        f.grid.sortBy(u"MIKTAR"_s, Qt::DescendingOrder);
        QCOMPARE(f.grid.sourceRowAt(0), -1);
        // AYŞE's header is at view row 0, followed by row 4 (quantity 1.5), then row 1, then her
        // footer at view row 3.
        QCOMPARE(f.grid.sourceRowAt(1), 4); // AYŞE's 1.5 before her 1
        // BÜLENT spans view rows 4 to 7, so MEHMET's header is at 8 and row 2, with quantity 10,
        // is at 9.
        QCOMPARE(f.grid.sourceRowAt(9), 2); // MEHMET's largest quantity first
        // The grand footer still counts all seven rows after grouping and sorting.
        QCOMPARE(f.grid.footerText(u"TARIH"_s), u"7"_s);
    }

    void detachedWhileRefilled()
    {
        Grid f;
        f.grid.setFocusedRow(2);
        // While detached the grid shows nothing, so the data set can be closed underneath it.
        f.grid.detach();
        QCOMPARE(f.grid.visibleRowCount(), 0);
        auto other = makeOrders();
        f.orders->close();
        QCOMPARE(f.grid.visibleRowCount(), 0);
        f.grid.attach();
        // Reattaching to a closed data set still shows no rows.
        QCOMPARE(f.grid.visibleRowCount(), 0);
        f.grid.detach();
        f.orders = std::move(other);
        // The swap happens while detached; setDataSet then shows the new set with its footers
        // recomputed.
        f.grid.setDataSet(f.orders.get());
        QCOMPARE(f.grid.visibleRowCount(), 7);
        QCOMPARE(f.grid.footerText(u"TARIH"_s), u"7"_s);
    }

    void proportionalWidthsOverShownColumns()
    {
        Grid f;
        f.grid.resize(1284, 600);
        f.grid.applyProportionalWidths();
        // Shown weights 2+3+1+2+1+2 = 11: (1284 - 30) / 11 = 114 px per weight.
        QCOMPARE(f.grid.columnWidth(u"ADI"_s), 342);
        QCOMPARE(f.grid.columnWidth(u"MIKTAR"_s), 114);
    }

    void bestFitFitsTheWidestValue()
    {
        Grid f;
        // The column is narrowed first, so bestFit has to widen it.
        f.grid.setColumnWidth(u"ADI"_s, 20);
        f.grid.bestFit();
        const QFontMetrics metrics(f.grid.view()->font());
        QVERIFY(f.grid.columnWidth(u"ADI"_s) >= metrics.horizontalAdvance(u"KAMPANA BALATASI"_s));
        // Staying under 40 pixels above the widest text shows the width came from that value and
        // not from some larger size.
        QVERIFY(f.grid.columnWidth(u"ADI"_s) < metrics.horizontalAdvance(u"KAMPANA BALATASI"_s) + 40);
    }

    void unboundRowsWithPictures()
    {
        DataGrid grid;
        // An unbound grid: there is no data set, rows come from appendRow and setCell, and only
        // the picture column is shown.
        grid.setColumns({{.field = u"duyuru"_s, .kind = ColumnKind::Picture, .width = 605},
                         {.field = u"baslik"_s, .visible = false, .offered = false},
                         {.field = u"arama"_s, .visible = false, .offered = false}});
        grid.setHeaderVisible(false);
        grid.setRowHeight(405);
        QImage image(300, 200, QImage::Format_RGB32);
        image.fill(QColor(0, 0, 255));
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        // Two rows share the same PNG and differ only in their hidden search keys.
        for (const QString &search : {u"#KAMPANYA#"_s, u"#YENİ#"_s}) {
            const int row = grid.appendRow();
            grid.setCell(row, u"duyuru"_s, png);
            grid.setCell(row, u"arama"_s, search);
        }
        QCOMPARE(grid.visibleRowCount(), 2);
        grid.resize(640, 500);
        grid.show();
        grid.setFocusedRow(1);
        // Hidden columns still hold values, reachable through focusedValue.
        QCOMPARE(grid.focusedValue(u"arama"_s).toString(), u"#YENİ#"_s);
        const QImage shot = grid.view()->viewport()->grab().toImage();
        // The centre of row 1's picture cell must be the image's blue, so the PNG bytes were
        // actually painted.
        QCOMPARE(shot.pixelColor(grid.view()->visualRect(grid.view()->model()->index(1, 0)).center()), QColor(0, 0, 255));
        grid.clearRows();
        QCOMPARE(grid.visibleRowCount(), 0);
    }

    void exportWritesAWorkbook()
    {
        Grid f;
        f.grid.setColumnVisible(u"DURUM"_s, true);
        QTemporaryDir folder;
        const QString written = f.grid.exportToExcel(folder.filePath(u"sepet.xls"_s));
        // A .xls name comes back with .xlsx, the name of the file actually written.
        QCOMPARE(written, folder.filePath(u"sepet.xlsx"_s));
        const QByteArray sheet = unzipEntry(written, u"xl/worksheets/sheet1.xml"_s);
        QVERIFY2(!sheet.isEmpty(), "unzip could not read the workbook");
        QVERIFY(sheet.contains("<t>Açıklama</t>"));
        QVERIFY(sheet.contains("<t>İTİCİ MİL</t>"));
        QVERIFY(sheet.contains("<t>Var</t>")); // the status's description, not its number
        // Numbers as numbers: a cell with a value and no text type.
        QVERIFY(sheet.contains("<v>1234.5</v>"));
        QVERIFY(sheet.contains("<v>1000000</v>"));
        // The locale-formatted display text must not appear in the sheet.
        QVERIFY(!sheet.contains(">1.234,50<"));
        // Captions, seven rows, the footer.
        QVERIFY(sheet.contains("<row r=\"9\""));
        QVERIFY(!sheet.contains("<row r=\"10\""));
        // The footer carries the grand total of net amounts as a plain number.
        QVERIFY(sheet.contains("<v>1004374.74</v>"));
        const QByteArray styles = unzipEntry(written, u"xl/styles.xml"_s);
        // Number cells and date cells carry these display formats.
        QVERIFY(styles.contains("formatCode=\"#,##0.00\""));
        QVERIFY(styles.contains("formatCode=\"dd.mm.yyyy\""));
    }

    void exportKeepsFilterOrderAndGroups()
    {
        Grid f;
        f.grid.setGroupBy(u"SATICIADI"_s);
        // The groups are collapsed and filtered to two sellers before the export.
        f.grid.setAllGroupsExpanded(false);
        f.grid.setValueFilter(u"SATICIADI"_s, {u"AYŞE"_s, u"BÜLENT"_s});
        QTemporaryDir folder;
        // A name without an extension is accepted, and the returned path is what gets read.
        const QByteArray sheet = unzipEntry(f.grid.exportToExcel(folder.filePath(u"rapor"_s)), u"xl/worksheets/sheet1.xml"_s);
        const qsizetype ayse = sheet.indexOf("<t>Satıcı: AYŞE</t>");
        const qsizetype bulent = sheet.indexOf("<t>Satıcı: BÜLENT</t>");
        QVERIFY(ayse > 0 && bulent > ayse);
        QVERIFY(sheet.indexOf("<t>KAYIŞ</t>") > bulent); // collapsed groups are written expanded
        // MEHMET is filtered out, so neither his rows nor his group header are written.
        QVERIFY(!sheet.contains("MEHMET"));
    }

    void exportToAnUnwritablePlaceFails()
    {
        Grid f;
        // A file that cannot be written raises std::runtime_error rather than returning an empty
        // path.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, f.grid.exportToExcel(u"/nonexistent-folder/x.xlsx"_s));
    }
};

QTEST_MAIN(DataGridTest)
#include "test_datagrid.moc"
