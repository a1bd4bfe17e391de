/*
 * Checks cell by cell that DataSet parses every JSON cell exactly as wire::cellFromJson does. Each
 * case wraps one cell in a single-column packet and first asks the wire function for the reference
 * value, or notes that it refuses the cell. It then loads the same packet through each LoadPath
 * and compares acceptance, value and QVariant type with that reference.
 */
#include "PacketText.h"

#include "data/DataSet.h"
#include "wire/DataPacket.h"

#include <QJsonArray>
#include <QTest>

// Every cell a DataSet accepts, through either reader, is one wire::cellFromJson accepts, with
// the same value; and what it refuses, the wire refuses too.
class TestDataSetCells : public QObject
{
    Q_OBJECT

private slots:
    void sameRulesAsTheWire_data();
    void sameRulesAsTheWire();
};

void TestDataSetCells::sameRulesAsTheWire_data()
{
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<QByteArray>("cell");
    QTest::addColumn<bool>("accepted");

    // Integer cells take 32-bit whole numbers, even when written as 5.0 or 5e2. largeint stops at
    // ±2^53, so 2^53+2 is refused, while float accepts any JSON number. Dates, times and datetimes
    // must match their exact text form, with a two-digit hour and, for datetimes, a 'T' and
    // milliseconds.
    const QList<std::tuple<const char *, const char *, bool>> cases{
        {"integer", "5", true},
        {"integer", "-2147483648", true},
        {"integer", "2147483648", false},
        {"integer", "5.0", true},
        {"integer", "5e2", true},
        {"integer", "5.5", false},
        {"integer", "\"5\"", false},
        {"integer", "true", false},
        {"integer", "123456789012345678901", false},
        {"largeint", "9007199254740992", true},
        {"largeint", "-9007199254740992", true},
        {"largeint", "9007199254740994", false},
        {"largeint", "1e3", true},
        {"float", "1", true},
        {"float", "-0.0", true},
        {"float", "1.7976931348623157e308", true},
        {"float", "123456789012345678901", true},
        {"float", "\"1.5\"", false},
        {"bcd", "0.1", true},
        {"boolean", "false", true},
        {"boolean", "1", false},
        {"string", "\"\"", true},
        {"string", R"("tab\there \u00e7\ud83d\ude97 \"q\" \/")", true},
        {"string", "\"\\ud83d alone\"", true},
        {"string", "5", false},
        {"memo", "\"çok\\nsatır\"", true},
        {"date", "\"2024-02-29\"", true},
        {"date", "\"2023-02-29\"", false},
        {"date", "\"2024-13-01\"", false},
        {"date", "\"2024-02-29T00:00:00.000\"", false},
        {"date", "20240229", false},
        {"time", "\"00:00:00\"", true},
        {"time", "\"23:59:59\"", true},
        {"time", "\"24:00:00\"", false},
        {"time", "\"7:05:00\"", false},
        {"datetime", "\"2024-01-31T13:45:10.250\"", true},
        {"datetime", "\"2024-01-31T13:45:10\"", false},
        {"datetime", "\"2024-01-31 13:45:10.250\"", false},
        {"blob", "\"aGVsbG8=\"", true},
        {"blob", "\"\"", true},
        {"blob", "\"not base64!\"", false},
    };
    // Each row is named from its type and cell text, so a failing case can be told apart in the
    // output.
    for (const auto &[type, cell, accepted] : cases)
        QTest::addRow("%s %s", type, cell) << QByteArray(type) << QByteArray(cell) << accepted;
    // A null cell is expected to load for each of these types.
    for (const char *type : {"integer", "largeint", "float", "boolean", "string", "date", "time", "datetime", "blob"})
        QTest::addRow("%s null", type) << QByteArray(type) << QByteArray("null") << true;
}

void TestDataSetCells::sameRulesAsTheWire()
{
    QFETCH(QByteArray, type);
    QFETCH(QByteArray, cell);
    QFETCH(bool, accepted);

    // QJsonDocument::fromJson needs an array or object at the top level, so the bare cell is
    // wrapped in one to parse it.
    const QJsonValue json = QJsonDocument::fromJson("[" + cell + "]").array().at(0);
    // The optional is dereferenced without a check, so every type name in the cases must be one
    // columnTypeFromName knows.
    const wire::ColumnType columnType = *wire::columnTypeFromName(QString::fromLatin1(type));
    QVariant expected;
    bool wireAccepts = true;
    try {
        expected = wire::cellFromJson(columnType, json);
    } catch (const std::runtime_error &) {
        wireAccepts = false;
    }
    QCOMPARE(wireAccepts, accepted);
    // Text is kept as UTF-8, where a lone surrogate becomes '?'.
    if (expected.typeId() == QMetaType::QString)
        expected = QString::fromUtf8(expected.toString().toUtf8());

    const QByteArray packet = packetText(R"([{"name":"V","type":")" + type + R"("}])", "[[" + cell + "]]");
    for (LoadPath path : {LoadPath::Object, LoadPath::Text}) {
        data::DataSet dataSet;
        bool loaded = true;
        try {
            loadPacket(dataSet, packet, path);
        } catch (const std::runtime_error &) {
            loaded = false;
        }
        // Both routes must accept exactly the cells the wire accepts and refuse exactly the ones
        // it refuses.
        QCOMPARE(loaded, accepted);
        if (loaded) {
            QCOMPARE(dataSet.value(0, 0), expected);
            // The type id check keeps numeric values of different QVariant types from passing as
            // equal.
            QCOMPARE(dataSet.value(0, 0).typeId(), expected.typeId());
        }
    }
}

QTEST_GUILESS_MAIN(TestDataSetCells)
#include "test_dataset_cells.moc"
