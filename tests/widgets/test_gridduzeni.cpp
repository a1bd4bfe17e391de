/*
 * Checks that orantiliDuzenle lays the shown columns out by weight only when the screen width
 * passed to it is above 1152. The test builds sixteen weighted columns and one hidden column. It
 * gives the grid a one-row data set whose packet lists every field, and shows the grid at 1284 px.
 * It then compares each shown column's width with its weight times 57.
 */
#include "data/DataSet.h"
#include "widgets/DataGrid.h"
#include "widgets/GridDuzeni.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

using namespace Qt::StringLiterals;

// The wide lists share the grid's width by column weights only on wide screens.
class TestGridDuzeni : public QObject
{
    Q_OBJECT

private slots:
    void widthsByScreen_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<bool>("proportional");
        // The rows sit on both sides of the cut: 1153 gets proportional widths and 1152 does not,
        // so the threshold lies between them.
        QTest::newRow("1280 wide") << 1280 << true;
        QTest::newRow("1153 wide") << 1153 << true;
        QTest::newRow("1152 wide") << 1152 << false;
        QTest::newRow("1024 wide") << 1024 << false;
    }

    void widthsByScreen()
    {
        QFETCH(int, screen);
        QFETCH(bool, proportional);
        // 16 shown columns whose weights add up to 22, and a hidden one that takes no share.
        const QList<int> weights = {3, 1, 1, 1, 2, 1, 1, 1, 2, 1, 1, 1, 2, 1, 2, 1};
        QList<GridColumn> columns;
        QJsonArray packetColumns;
        QJsonArray row;
        for (int i = 0; i < weights.size(); ++i) {
            GridColumn c;
            c.field = u"F%1"_s.arg(i);
            c.caption = c.field;
            c.weight = weights[i];
            columns << c;
            packetColumns.append(QJsonObject{{u"name"_s, c.field}, {u"type"_s, u"string"_s}, {u"size"_s, 20}});
            row.append(u"X"_s);
        }
        GridColumn hidden;
        hidden.field = u"GIZLI"_s;
        hidden.weight = 3;
        hidden.visible = false;
        columns << hidden;
        packetColumns.append(QJsonObject{{u"name"_s, hidden.field}, {u"type"_s, u"string"_s}, {u"size"_s, 20}});
        row.append(u"Y"_s);

        data::DataSet dataSet;
        dataSet.SetData(QJsonObject{{u"columns"_s, packetColumns}, {u"rows"_s, QJsonArray{row}}});
        DataGrid grid;
        grid.setColumns(columns);
        grid.setDataSet(&dataSet);
        // At 1284 px the 22 shown weights come to 57 px each, so a column laid out by weight is
        // exactly weight × 57 px wide.
        grid.resize(1284, 400);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));

        orantiliDuzenle(grid, screen);
        // One shown column that differs from weight × 57 is enough to make the whole case count as
        // not proportional.
        bool allByWeight = true;
        for (int i = 0; i < weights.size(); ++i)
            allByWeight = allByWeight && grid.columnWidth(u"F%1"_s.arg(i)) == weights[i] * 57;
        QCOMPARE(allByWeight, proportional);
    }
};

QTEST_MAIN(TestGridDuzeni)
#include "test_gridduzeni.moc"
