/*
 * Checks three things. It checks how BaslikCoz splits a "count=title" tab caption, and that
 * BadgeTabBar draws a red badge only in the top-right quarter of a horizontal tab with a positive
 * count. It also checks how proportionalWidths shares a grid's width by column weights. Badges are
 * found by rendering the bar onto a white image and counting strongly red pixels.
 */
#include "widgets/BadgeTabBar.h"
#include "widgets/ProportionalWidths.h"
#include "widgets/TabCaption.h"

#include <QApplication>
#include <QImage>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

bool isBadgeRed(QRgb pixel)
{
    // Counts only strong red: red above 200 with green and blue below 70, so text, frame and white
    // ground never count.
    return qRed(pixel) > 200 && qGreen(pixel) < 70 && qBlue(pixel) < 70;
}

// Red pixels of the rendered bar inside `area`.
int redPixels(const QImage &image, const QRect &area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += isBadgeRed(image.pixel(x, y)) ? 1 : 0;
    return count;
}

// Resizes the bar to its hint first so every tab is laid out before rendering; the white fill
// keeps untouched pixels from counting as red.
QImage render(QTabBar &bar)
{
    bar.resize(bar.sizeHint());
    QImage image(bar.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    bar.render(&image);
    return image;
}

} // namespace

class TabCaptionTest : public QObject
{
    Q_OBJECT

private slots:
    void parse_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("sayi");
        QTest::addColumn<QString>("baslik");
        QTest::newRow("count and title") << u"12=Sepet"_s << 12 << u"Sepet"_s;
        QTest::newRow("zero count") << u"0=Stok Listesi"_s << 0 << u"Stok Listesi"_s;
        QTest::newRow("no equals sign") << u"Sepet"_s << 0 << u"Sepet"_s;
        // Only the first "=" splits, so the title itself may contain "=".
        QTest::newRow("first equals sign splits") << u"3=A=B"_s << 3 << u"A=B"_s;
        QTest::newRow("empty title") << u"5="_s << 5 << QString();
        // A title longer than 100 characters is cut to 100.
        QTest::newRow("title cut at 100") << u"1="_s + QString(120, u'x') << 1 << QString(100, u'x');
        // A count that is not a whole number leaves the caption untouched as the title, with count
        // 0.
        QTest::newRow("not a whole number: shown as it stands") << u"1.5=Sepet"_s << 0 << u"1.5=Sepet"_s;
        QTest::newRow("empty") << QString() << 0 << QString();
    }

    void parse()
    {
        QFETCH(QString, caption);
        QFETCH(int, sayi);
        QFETCH(QString, baslik);
        const TSonuc result = BaslikCoz(caption);
        QCOMPARE(result.sayi, sayi);
        QCOMPARE(result.baslik, baslik);
    }

    void badgeOnlyWithACount_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("badge");
        QTest::newRow("12=Sepet") << u"12=Sepet"_s << true;
        QTest::newRow("0=Stok Listesi") << u"0=Stok Listesi"_s << false;
        QTest::newRow("Sepet") << u"Sepet"_s << false;
        // A negative count draws no badge, the same as zero.
        QTest::newRow("-2=Sepet") << u"-2=Sepet"_s << false;
    }

    void badgeOnlyWithACount()
    {
        QFETCH(QString, caption);
        QFETCH(bool, badge);
        BadgeTabBar bar;
        bar.addTab(u"Önceki Siparişler"_s);
        bar.addTab(caption);
        const QImage image = render(bar);
        const QRect tab = bar.tabRect(1);
        // The top-right quarter of the second tab; the first tab has no count, so any red there
        // would be misplaced.
        const QRect topRight(tab.center().x(), tab.top(), tab.width() / 2, tab.height() / 2);
        QCOMPARE(redPixels(image, topRight) > 0, badge);
        // All red in the whole image must lie inside that quarter.
        QCOMPARE(redPixels(image, image.rect()), redPixels(image, topRight));
        // title() returns the parsed title, without the count prefix.
        QCOMPARE(bar.title(1), BaslikCoz(caption).baslik);
    }

    void verticalTabsHaveNoBadge()
    {
        BadgeTabBar bar;
        bar.setShape(QTabBar::RoundedWest);
        bar.addTab(u"12=Sepet"_s);
        const QImage image = render(bar);
        // RoundedWest makes the tab taller than wide, and on such a tab a count draws no red at
        // all.
        QVERIFY(bar.tabRect(0).height() > bar.tabRect(0).width());
        QCOMPARE(redPixels(image, image.rect()), 0);
    }

    void proportionalWidths_data()
    {
        QTest::addColumn<QList<int>>("weights");
        QTest::addColumn<int>("gridWidth");
        QTest::addColumn<QList<int>>("expected");
        // Sixteen visible columns whose weights add to 22 in a 1284 px grid: 57 px per weight.
        const QList<int> sixteen = {1, 1, 2, 3, 1, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1};
        QList<int> sixteenWidths;
        for (const int weight : sixteen)
            sixteenWidths.append(weight * 57);
        QTest::newRow("16 columns, weights 22, 1284 px") << sixteen << 1284 << sixteenWidths;
        // The width left after the margin is shared per weight and truncated: weights {1, 2} in
        // 130 px give 33 px per weight, so the columns get 33 and 66.
        QTest::newRow("remainder truncated") << QList<int>{1, 2} << 130 << QList<int>{33, 66};
        QTest::newRow("zero weight column") << QList<int>{0, 3} << 330 << QList<int>{0, 300};
        // A grid narrower than the margin leaves nothing to share, so every column gets 0.
        QTest::newRow("narrower than the margin") << QList<int>{1, 1} << 20 << QList<int>{0, 0};
        // With every weight 0 there is nothing to share by, and every column gets 0.
        QTest::newRow("no weights") << QList<int>{0, 0} << 500 << QList<int>{0, 0};
    }

    void proportionalWidths()
    {
        QFETCH(QList<int>, weights);
        QFETCH(int, gridWidth);
        QFETCH(QList<int>, expected);
        QCOMPARE(::proportionalWidths(weights, gridWidth), expected);
    }
};

QTEST_MAIN(TabCaptionTest)
#include "test_tabcaption.moc"
