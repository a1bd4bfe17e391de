// The data grid over 100,000 rows of 40 columns, offscreen: attach after a load, one scrolled
// screenful, the footer, best fit. Prints each figure beside its target.

#include "data/DataSet.h"
#include "data/SayiBicimle.h"
#include "widgets/DataGrid.h"
#include "wire/DataPacket.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QTableView>
#include <algorithm>
#include <cstdio>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

constexpr int kRows = 100000;
constexpr int kColumns = 40;

// Ten integer, fifteen money and fifteen text columns, filled deterministically.
QJsonObject makePacket()
{
    QList<wire::Column> columns;
    for (int c = 0; c < kColumns; ++c) {
        // Columns 0–9 are integers, 10–24 are floats and 25–39 are strings of size 60. They are
        // named F00 to F39 with zero padding.
        const wire::ColumnType type = c < 10 ? wire::ColumnType::Integer
            : c < 25 ? wire::ColumnType::Float : wire::ColumnType::String;
        columns.append({u"F%1"_s.arg(c, 2, 10, QChar(u'0')), type, type == wire::ColumnType::String ? 60 : 0});
    }
    wire::PacketWriter writer(columns);
    quint32 seed = 12345;
    // A 32-bit linear congruential step that wraps in unsigned arithmetic. Shifting off the low 8
    // bits drops its least random bits. The fixed start seed makes both makePacket calls build
    // identical packets.
    auto next = [&seed] { seed = seed * 1664525u + 1013904223u; return seed >> 8; };
    static const QStringList words = {u"FREN"_s, u"BALATA"_s, u"DİSK"_s, u"AMORTİSÖR"_s, u"KAYIŞ"_s, u"FİLTRE"_s,
                                      u"YAĞ"_s, u"FAR"_s, u"AMPUL"_s, u"RADYATÖR"_s, u"POMPA"_s, u"CONTA"_s};
    // One list is reused for every row, and every cell is overwritten before each addRow.
    QVariantList cells(kColumns);
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            if (c < 10)
                cells[c] = int(next() % 100000);
            else if (c < 25)
                cells[c] = (next() % 10000000) / 100.0;
            else
                cells[c] = QString(words[next() % words.size()] + u' ' + words[next() % words.size()] + u' ' + QString::number(next() % 1000));
        }
        writer.addRow(cells);
    }
    return writer.toJson();
}

double milliseconds(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() / 1e6;
}

void report(const char *figure, double measured, double target)
{
    std::printf("%-34s %9.2f ms   target <= %6.1f ms   %s\n", figure, measured, target, measured <= target ? "ok" : "OVER");
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    std::printf("building a %d x %d dataset...\n", kRows, kColumns);
    data::DataSet dataSet;
    dataSet.SetData(makePacket());
    // Applied after every SetData in this benchmark, here and in the attach loop, so each measured
    // state is prepared the same way.
    data::SayiBicimle(dataSet);

    DataGrid grid;
    QList<GridColumn> columns;
    for (int c = 0; c < kColumns; ++c)
        columns.append({.field = dataSet.field(c)->name(), .caption = dataSet.field(c)->name(), .kind = c >= 25 ? ColumnKind::WrappedText : ColumnKind::Text});
    grid.setColumns(columns);
    grid.setFilterButtons(true);
    grid.setSortingEnabled(true);
    grid.setRowHeight(40);
    grid.resize(1284, 652);
    grid.show();
    // grid is declared after dataSet, so it is destroyed first and never outlives the dataset it
    // shows.
    grid.setDataSet(&dataSet);
    grid.setSummaries({{u"F00"_s, SummaryKind::Count, {}}, {u"F10"_s, SummaryKind::Sum, {}}, {u"F11"_s, SummaryKind::Sum, {}}});
    // Lets pending show and layout events run so that they do not fall into the first timing.
    QApplication::processEvents();

    // Attach after a load: the grid lets go, the dataset is refilled, the grid takes it up again
    // and paints its first screen.
    const QJsonObject packet = makePacket();
    QList<double> attach;
    for (int run = 0; run < 3; ++run) {
        // The grid lets go before the refill, and only the re-attach and the forced paint through
        // grab are timed.
        grid.detach();
        dataSet.SetData(packet);
        data::SayiBicimle(dataSet);
        attach.append(milliseconds([&] {
            grid.attach();
            grid.view()->viewport()->grab();
        }));
    }

    QTableView *view = grid.view();
    QImage frame(view->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    QList<double> frames;
    QScrollBar *bar = view->verticalScrollBar();
    {
        QPainter warmUp(&frame); // the first paint fills the glyph caches
        view->viewport()->render(&warmUp);
    }
    for (int step = 0; step < 60; ++step) {
        frames.append(milliseconds([&] {
            // Moves one page down per frame and wraps around through the modulo. qMax keeps the
            // divisor at least 1 when the bar's maximum is 0. For example, value 30, page step 15
            // and maximum 40 give 45 % 40 = 5.
            bar->setValue((bar->value() + bar->pageStep()) % qMax(1, bar->maximum()));
            QPainter painter(&frame);
            view->viewport()->render(&painter);
        }));
    }

    QList<double> footer;
    for (int run = 0; run < 5; ++run)
        footer.append(milliseconds([&] { grid.setSummaries({{u"F00"_s, SummaryKind::Count, {}}, {u"F10"_s, SummaryKind::Sum, {}}, {u"F11"_s, SummaryKind::Sum, {}}}); }));

    // Sorting by F12 first shows whether summaries over a sorted grid cost more than over an
    // unsorted one.
    grid.sortBy(u"F12"_s);
    QList<double> sortedFooter;
    for (int run = 0; run < 5; ++run)
        sortedFooter.append(milliseconds([&] { grid.setSummaries({{u"F00"_s, SummaryKind::Count, {}}, {u"F10"_s, SummaryKind::Sum, {}}, {u"F11"_s, SummaryKind::Sum, {}}}); }));

    QList<double> fit;
    for (int run = 0; run < 3; ++run)
        fit.append(milliseconds([&] { grid.bestFit(); }));

    // Takes a copy so the caller's list stays unsorted. For an odd count it returns the middle
    // element, for example index 2 of 5 or index 1 of 3.
    auto median = [](QList<double> values) {
        std::sort(values.begin(), values.end());
        return values.at(values.size() / 2);
    };
    auto worst = [](const QList<double> &values) { return *std::max_element(values.begin(), values.end()); };
    std::printf("\nDataGrid, %d rows x %d columns, 1284 x 652 offscreen (median of runs)\n", kRows, kColumns);
    report("attach after a load + first paint", median(attach), 100);
    report("scrolled frame (median)", median(frames), 16);
    report("scrolled frame (worst of 60)", worst(frames), 16);
    QList<double> sorted = frames;
    std::sort(sorted.begin(), sorted.end());
    // With 60 frames the index is 60 × 95 / 100 = 57 of 0–59 in sorted order.
    report("scrolled frame (95th percentile)", sorted.at(sorted.size() * 95 / 100), 16);
    // The frame number is zero-based and names the first frame equal to the worst time.
    std::printf("slowest frame: number %d of 60\n", int(frames.indexOf(worst(frames))));
    report("footer recompute (3 summaries)", median(footer), 20);
    report("footer recompute, sorted grid", median(sortedFooter), 20);
    report("best fit, 40 columns", median(fit), 200);
    // Printing the footer values confirms that the summaries computed real results over the rows.
    std::printf("footer: %s rows, F10 sum %s\n", qPrintable(grid.footerText(u"F00"_s)), qPrintable(grid.footerText(u"F10"_s)));
    return 0;
}
