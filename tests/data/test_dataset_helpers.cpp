/*
 * Tests three helpers on a loaded DataSet. SayiBicimle gives float fields a display format and
 * leaves the other fields without one. KayitVarmi is true only when the DataSet is open and holds
 * at least one row. SeciliVarmi reports whether any row has SEC equal to 1 and leaves the cursor
 * on the first such row, or past the last row when there is none.
 */
#include "PacketText.h"

#include "data/DataSet.h"
#include "data/KayitVarmi.h"
#include "data/SayiBicimle.h"

#include <QTest>

using data::DataSet;

class TestDataSetHelpers : public QObject
{
    Q_OBJECT

private slots:
    void sayiBicimleFormatsOnlyFloatFields_data();
    void sayiBicimleFormatsOnlyFloatFields();
    void kayitVarmi();
    void seciliVarmi_data();
    void seciliVarmi();
};

void TestDataSetHelpers::sayiBicimleFormatsOnlyFloatFields_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("floatText");
    QTest::addColumn<QString>("plainText");
    // Float cells come out grouped with two decimals, while currency and bcd cells keep the plain
    // form with only the locale's decimal sign.
    QTest::newRow("tr") << QLocale(QLocale::Turkish, QLocale::Turkey) << "1.234.567,50" << "1234567,5";
    QTest::newRow("en") << QLocale(QLocale::English, QLocale::UnitedStates) << "1,234,567.50" << "1234567.5";
}

void TestDataSetHelpers::sayiBicimleFormatsOnlyFloatFields()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, floatText);
    QFETCH(QString, plainText);

    DataSet dataSet;
    dataSet.SetDataFromJson(packetText(R"([{"name":"N","type":"integer"},{"name":"S","type":"string"},)"
                                       R"({"name":"F","type":"float"},{"name":"C","type":"currency"},)"
                                       R"({"name":"B","type":"bcd"},{"name":"F2","type":"float"}])",
                                       R"([[1234567,"1234567.5",1234567.5,1234567.5,1234567.5,-0.5]])"));
    data::SayiBicimle(dataSet);

    // Exactly the two float columns get a display format; every other column keeps an empty one.
    for (int column = 0; column < dataSet.fieldCount(); ++column) {
        const bool isFloat = dataSet.field(column)->type() == wire::ColumnType::Float;
        QCOMPARE(dataSet.field(column)->displayFormat().isEmpty(), !isFloat);
    }
    QCOMPARE(dataSet.displayText(0, 2, locale), floatText);
    QCOMPARE(dataSet.displayText(0, 3, locale), plainText);
    QCOMPARE(dataSet.displayText(0, 4, locale), plainText);
    QCOMPARE(dataSet.displayText(0, 0, locale), QStringLiteral("1234567"));
    // The string column shows its stored text as it is, even though that text looks like a number.
    QCOMPARE(dataSet.displayText(0, 1, locale), QStringLiteral("1234567.5"));
    // -0.5 keeps its sign and its leading zero, and the expected text is built from the locale's
    // own minus and decimal signs.
    QCOMPARE(dataSet.displayText(0, 5, locale), QString(locale.negativeSign() + u'0' + locale.decimalPoint() + u"50"));
}

void TestDataSetHelpers::kayitVarmi()
{
    DataSet dataSet;
    QVERIFY(!data::KayitVarmi(dataSet));
    const QByteArray columns = R"([{"name":"SEC","type":"integer"}])";
    dataSet.SetDataFromJson(packetText(columns, "[]"));
    QVERIFY(!data::KayitVarmi(dataSet));
    dataSet.SetDataFromJson(packetText(columns, "[[0]]"));
    QVERIFY(data::KayitVarmi(dataSet));
    dataSet.close();
    QVERIFY(!data::KayitVarmi(dataSet));
}

void TestDataSetHelpers::seciliVarmi_data()
{
    QTest::addColumn<QByteArray>("rows");
    QTest::addColumn<bool>("open");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<int>("recNo");

    // A closed DataSet counts as having no selection, and its recNo is 0.
    QTest::newRow("closed") << QByteArray("[[1]]") << false << false << 0;
    QTest::newRow("empty") << QByteArray("[]") << true << false << 0;
    // Only SEC 1 counts as selected, so a 2 does not, and the cursor ends at 3, one past the last
    // row.
    QTest::newRow("none selected") << QByteArray("[[0],[0],[2]]") << true << false << 3;
    // The search stops at the first selected row, index 2, even though row 3 is selected too.
    QTest::newRow("third selected") << QByteArray("[[0],[0],[1],[1]]") << true << true << 2;
    QTest::newRow("first selected") << QByteArray("[[1],[0]]") << true << true << 0;
    // A null SEC is passed over like 0, and the search goes on to row 1.
    QTest::newRow("null is not selected") << QByteArray("[[null],[1]]") << true << true << 1;
}

void TestDataSetHelpers::seciliVarmi()
{
    QFETCH(QByteArray, rows);
    QFETCH(bool, open);
    QFETCH(bool, selected);
    QFETCH(int, recNo);

    DataSet dataSet;
    // The replace calls put a SIRANO value of 7 before each SEC cell, so [[0],[1]] becomes
    // [[7,0],[7,1]].
    dataSet.SetDataFromJson(packetText(R"([{"name":"SIRANO","type":"integer"},{"name":"SEC","type":"integer"}])",
                                       QByteArray(rows).replace("[[", "[[7,").replace("],[", "],[7,")));
    if (!open)
        dataSet.close();
    QCOMPARE(data::SeciliVarmi(dataSet), selected);
    QCOMPARE(dataSet.recNo(), recNo);
}

QTEST_GUILESS_MAIN(TestDataSetHelpers)
#include "test_dataset_helpers.moc"
