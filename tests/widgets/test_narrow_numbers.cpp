#include "GridFixture.h"
#include "widgets/DataGrid.h"
#include "widgets/NumberFit.h"
#include "widgets/NumberLabel.h"
#include "widgets/ProportionalWidths.h"

#include <QApplication>
#include <QPaintEngine>
#include <QPainter>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

namespace {

// Records every text a widget paints, with the clip it was painted under, so a test can tell a
// whole figure from one cut at a cell's edge.
class TextRecorder final : public QPaintEngine
{
public:
    struct Drawn {
        QString text;
        QRectF box;
        QRectF clip; // empty when the painter did not clip
    };
    QList<Drawn> drawn;

    TextRecorder() : QPaintEngine(AllFeatures) {}
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &) override {}
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
    void drawPath(const QPainterPath &) override {}
    Type type() const override { return User; }

    void drawTextItem(const QPointF &origin, const QTextItem &item) override
    {
        const QRectF box(origin.x(), origin.y() - item.ascent(), item.width(), item.ascent() + item.descent());
        drawn.append({item.text(), box, painter()->hasClipping() ? painter()->clipBoundingRect() : QRectF()});
    }
};

class RecordingDevice final : public QPaintDevice
{
public:
    explicit RecordingDevice(QSize size) : m_size(size) {}
    TextRecorder recorder;
    QPaintEngine *paintEngine() const override { return const_cast<TextRecorder *>(&recorder); }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: return m_size.width();
        case PdmHeight: return m_size.height();
        case PdmDepth: return 32;
        case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 96;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        default: return 0;
        }
    }

private:
    QSize m_size;
};

QList<TextRecorder::Drawn> paintedTexts(QWidget *widget)
{
    RecordingDevice device(widget->size());
    widget->render(&device);
    return device.recorder.drawn;
}

// A figure is either whole inside the clip it was painted under, or not a figure at all.
QStringList cutFigures(const QList<TextRecorder::Drawn> &drawn)
{
    QStringList cut;
    for (const TextRecorder::Drawn &text : drawn) {
        if (!looksLikeNumber(text.text) || text.clip.isEmpty())
            continue;
        if (text.box.left() < text.clip.left() - 0.5 || text.box.right() > text.clip.right() + 0.5)
            cut.append(text.text);
    }
    return cut;
}

// Figures drawn beyond what `span` shows across, say the part of a column that is scrolled out of
// view: the widget's own edge would cut them where no clip of the painter's does.
QStringList figuresBeyond(const QList<TextRecorder::Drawn> &drawn, const QRect &span)
{
    QStringList beyond;
    for (const TextRecorder::Drawn &text : drawn) {
        if (looksLikeNumber(text.text) && (text.box.left() < span.left() - 0.5 || text.box.right() > span.right() + 1.5))
            beyond.append(text.text);
    }
    return beyond;
}

QStringList texts(const QList<TextRecorder::Drawn> &drawn)
{
    QStringList all;
    for (const TextRecorder::Drawn &text : drawn)
        all.append(text.text);
    return all;
}

} // namespace

class TestNarrowNumbers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey)); }

    void fitting_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("figure");
        QTest::newRow("money") << u"1.171,50"_s << true;
        QTest::newRow("negative") << u"-2.500,25"_s << true;
        QTest::newRow("per cent") << u"12,5%"_s << true;
        QTest::newRow("date") << u"01.03.2024"_s << true;
        QTest::newRow("code") << u"AB-1234"_s << false;
        QTest::newRow("name") << u"KAMPANA BALATASI 12"_s << false;
        QTest::newRow("empty") << QString() << false;
    }

    void fitting()
    {
        QFETCH(QString, text);
        QFETCH(bool, figure);
        const QFontMetrics metrics(QApplication::font());
        QCOMPARE(looksLikeNumber(text), figure);
        QCOMPARE(fitNumber(text, metrics, metrics.horizontalAdvance(text)), text);
        const QString squeezed = fitNumber(text, metrics, metrics.horizontalAdvance(text) - 1);
        QCOMPARE(squeezed, figure ? QString(squeezed.size(), u'#') : text);
        if (figure)
            QVERIFY(metrics.horizontalAdvance(squeezed) <= qMax(metrics.horizontalAdvance(text) - 1,
                                                                 metrics.horizontalAdvance(u'#')));
    }

    void gridNeverShowsACutFigure_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("fitsInside");
        QTest::addColumn<bool>("wholeInView"); // the amounts' column fits the view, scrolled to it
        QTest::newRow("wide") << 1000 << true << true;
        // By weight the amounts get too little, but the names leave room to spare.
        QTest::newRow("room beside") << 360 << true << true;
        // No room left: the amounts keep their width and the grid scrolls sideways.
        QTest::newRow("narrow") << 200 << false << true;
        // Narrower than the amounts themselves: they can only show as hashes.
        QTest::newRow("very narrow") << 120 << false << false;
    }

    void gridNeverShowsACutFigure()
    {
        QFETCH(int, width);
        QFETCH(bool, fitsInside);
        QFETCH(bool, wholeInView);
        std::unique_ptr<data::DataSet> orders = makeOrders();
        DataGrid grid;
        grid.setColumns({{.field = u"ADI"_s, .caption = u"Açıklama"_s, .weight = 3},
                         {.field = u"MIKTAR"_s, .caption = u"Miktar"_s, .alignment = Qt::AlignRight | Qt::AlignVCenter},
                         {.field = u"NETTUTAR"_s, .caption = u"Net Tutar"_s, .alignment = Qt::AlignRight | Qt::AlignVCenter}});
        grid.setDataSet(orders.get());
        grid.setSummaries({{u"NETTUTAR"_s, SummaryKind::Sum, {}}});
        grid.resize(width, 400);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        grid.applyProportionalWidths(); // as the tabs lay out their grids on a wide screen

        const QString total = u"1.004.374,74"_s; // the footer's sum of the net amounts
        const QString big = u"1.000.000,00"_s;
        QVERIFY(grid.columnWidth(u"NETTUTAR"_s) > grid.fontMetrics().horizontalAdvance(total));
        const QList<TextRecorder::Drawn> drawn = paintedTexts(&grid);
        QCOMPARE(cutFigures(drawn), QStringList());
        // Rows and footer alike show only whole figures within the part of the columns in view.
        const QWidget *viewport = grid.view()->viewport();
        QCOMPARE(figuresBeyond(drawn, QRect(viewport->mapTo(&grid, QPoint()), viewport->size())), QStringList());
        const int columns = grid.columnWidth(u"ADI"_s) + grid.columnWidth(u"MIKTAR"_s) + grid.columnWidth(u"NETTUTAR"_s);
        QCOMPARE(columns <= width - 30, fitsInside);
        // A column partly out of view shows hashes until it is scrolled into view, whole.
        if (!fitsInside) {
            QScrollBar *across = grid.view()->horizontalScrollBar();
            across->setValue(across->maximum());
        }
        const QStringList shown = texts(paintedTexts(&grid));
        const bool hashes = std::any_of(shown.cbegin(), shown.cend(), [](const QString &t) { return t.startsWith(u'#'); });
        QVERIFY2(hashes != wholeInView, qPrintable(shown.join(u" | ")));
        QVERIFY2(shown.contains(big) == wholeInView, qPrintable(shown.join(u" | ")));
        QVERIFY2(shown.contains(total) == wholeInView, qPrintable(shown.join(u" | ")));
    }

    void roomForFigures_data()
    {
        QTest::addColumn<QList<int>>("widths");
        QTest::addColumn<QList<int>>("figures");
        QTest::addColumn<QList<int>>("needs");
        QTest::addColumn<QList<int>>("expected");
        QTest::newRow("every figure fits") << QList{100, 50} << QList{0, 40} << QList{60, 0} << QList{100, 50};
        QTest::newRow("taken from the spare") << QList{100, 50} << QList{0, 70} << QList{60, 0} << QList{80, 70};
        QTest::newRow("largest spare gives first") << QList{100, 90, 50} << QList{0, 0, 70} << QList{60, 80, 0}
                                                   << QList{80, 90, 70};
        QTest::newRow("spread over donors") << QList{70, 70, 50} << QList{0, 0, 70} << QList{60, 60, 0}
                                            << QList{60, 60, 70};
        QTest::newRow("not enough: wider than before") << QList{70, 50} << QList{0, 90} << QList{60, 0}
                                                       << QList{60, 90};
        QTest::newRow("two lacking") << QList{80, 50, 50} << QList{0, 60, 90} << QList{60, 0, 0}
                                     << QList{60, 60, 90};
        QTest::newRow("a figure column spares") << QList{100, 50} << QList{60, 70} << QList{0, 0} << QList{80, 70};
    }

    // Widths move between columns only as far as the content allows; beyond that the columns grow.
    void roomForFigures()
    {
        QFETCH(QList<int>, widths);
        QFETCH(QList<int>, figures);
        QFETCH(QList<int>, needs);
        QFETCH(QList<int>, expected);
        QCOMPARE(::roomForFigures(widths, figures, needs), expected);
    }

    // A figure that grows after the widths were laid out takes its room when the rows change.
    void gridMakesRoomWhenAFigureGrows()
    {
        std::unique_ptr<data::DataSet> orders = makeOrders();
        DataGrid grid;
        grid.setColumns({{.field = u"ADI"_s, .caption = u"Açıklama"_s, .weight = 3},
                         {.field = u"NETTUTAR"_s, .caption = u"Net"_s, .alignment = Qt::AlignRight | Qt::AlignVCenter}});
        grid.setDataSet(orders.get());
        grid.resize(330, 300);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        grid.applyProportionalWidths();
        const int before = grid.columnWidth(u"NETTUTAR"_s);
        orders->first();
        orders->edit();
        orders->setValue(u"NETTUTAR"_s, 123456789.5);
        orders->post();
        QVERIFY(grid.columnWidth(u"NETTUTAR"_s) > before);
        const QStringList shown = texts(paintedTexts(&grid));
        QVERIFY2(shown.contains(u"123.456.789,50"_s), qPrintable(shown.join(u" | ")));
        QCOMPARE(grid.columnWidth(u"ADI"_s) + grid.columnWidth(u"NETTUTAR"_s), 300);
    }

    void labelShowsWholeFigureOrHashes()
    {
        QWidget window;
        auto *label = new NumberLabel(&window);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setText(u"1.171,50"_s);
        const int whole = label->fontMetrics().horizontalAdvance(label->text());
        label->setGeometry(0, 0, whole + 4, 30);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(label->shownText(), label->text());
        QVERIFY(texts(paintedTexts(label)).contains(label->text()));

        label->setGeometry(0, 0, whole / 2, 30);
        QVERIFY(label->shownText().startsWith(u'#'));
        const QList<TextRecorder::Drawn> drawn = paintedTexts(label);
        QVERIFY(!texts(drawn).contains(label->text()));
        QCOMPARE(cutFigures(drawn), QStringList());
    }
};

QTEST_MAIN(TestNarrowNumbers)
#include "test_narrow_numbers.moc"
