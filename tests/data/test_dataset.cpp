/*
 * Qt Test cases for data::DataSet that load JSON packets of columns and rows and check what the
 * DataSet accepts, refuses and keeps. They also cover how its cursor walks the rows, how locate,
 * edit, post and cancel behave, how cells turn into locale-aware text, and how disableControls
 * holds signals back. Most cases build a packet with packetText and load it with loadPacket on
 * each LoadPath, so every rule is checked on both routes. Several cases also load in reader mode,
 * where the incoming columns must match the fields already defined. QSignalSpy counts show which
 * operations announce resets, row changes and cursor moves.
 */
#include "PacketText.h"

#include "data/DataSet.h"

#include <QSignalSpy>
#include <QTest>

using data::DataSet;
using wire::ColumnType;

namespace {

// Four fields shared as the baseline packet for several tests: STOKNO integer, ADI string with
// size 100, FIYAT float and SEC integer.
const QByteArray PartColumns = R"([{"name":"STOKNO","type":"integer"},{"name":"ADI","type":"string","size":100},)"
                               R"({"name":"FIYAT","type":"float"},{"name":"SEC","type":"integer"}])";
// Three rows with SEC 0, 1, 0; row 2 (STOKNO 103) has null ADI and FIYAT, which the locate "null"
// case relies on.
const QByteArray PartRows = R"([[101,"Fren balatası",125.5,0],[102,"Yağ filtresi",42.25,1],[103,null,null,0]])";

} // namespace

class TestDataSet : public QObject
{
    Q_OBJECT

private slots:
    // addLoadPaths supplies the "path" column that loadsEveryColumnType fetches, so the test runs
    // once per load route.
    void loadsEveryColumnType_data() { addLoadPaths(); }
    void loadsEveryColumnType();
    void rowsMayComeBeforeColumns();
    void badPacketLeavesDataSetAsItWas_data();
    void badPacketLeavesDataSetAsItWas();
    void readerColumnsMustMatch_data();
    void readerColumnsMustMatch();
    void setDataRedefinesFields();
    void cursorWalksAndStopsPastTheLast();
    void locate_data();
    void locate();
    void editPostAndCancel();
    void badEditsAreRefused();
    void displayText_data();
    void displayText();
    void disabledControlsSilenceSignals();
};

void TestDataSet::loadsEveryColumnType()
{
    QFETCH(LoadPath, path);
    // One column of each of the twelve types; the first row holds a value in every cell and the
    // second row holds only nulls.
    const QByteArray columns = R"([{"name":"I","type":"integer"},{"name":"L","type":"largeint"},{"name":"F","type":"float"},)"
                               R"({"name":"C","type":"currency"},{"name":"B","type":"bcd"},{"name":"O","type":"boolean"},)"
                               R"({"name":"S","type":"string","size":20},{"name":"M","type":"memo"},{"name":"D","type":"date"},)"
                               R"({"name":"T","type":"time"},{"name":"DT","type":"datetime"},{"name":"X","type":"blob"}])";
    const QByteArray rows = R"([[-7,9007199254740992,1.5,2.25,3,true,"Şanzıman \"A\"","satır\nbir","2024-02-29",)"
                            R"("23:59:58","2024-03-01T08:30:15.250","aGVsbG8="],)"
                            R"([null,null,null,null,null,null,null,null,null,null,null,null]])";
    DataSet dataSet;
    loadPacket(dataSet, packetText(columns, rows), path);

    QVERIFY(dataSet.isActive());
    QCOMPARE(dataSet.recordCount(), 2);
    QCOMPARE(dataSet.fieldCount(), 12);
    // The lower-case "s" still finds column "S", so fieldByName ignores case, and the size comes
    // from the column's "size" key.
    QCOMPARE(dataSet.fieldByName(QStringLiteral("s"))->size(), 20);
    QCOMPARE(dataSet.field(11)->type(), ColumnType::Blob);

    // The bcd cell 3 is expected back as the double 3.0, and the blob cell arrives base64-encoded
    // in the packet and comes back as bytes.
    const QVariantList expected{-7, qint64(9007199254740992), 1.5, 2.25, 3.0, true, QStringLiteral("Şanzıman \"A\""),
                                QStringLiteral("satır\nbir"), QDate(2024, 2, 29), QTime(23, 59, 58),
                                QDateTime(QDate(2024, 3, 1), QTime(8, 30, 15, 250)), QByteArray("hello")};
    for (int column = 0; column < 12; ++column) {
        QCOMPARE(dataSet.value(0, column), expected[column]);
        // QVariant equality can match values of different numeric types, so the exact type id is
        // compared separately.
        QCOMPARE(dataSet.value(0, column).typeId(), expected[column].typeId());
        // A null cell is both reported by isNull and read back as an invalid QVariant.
        QVERIFY(dataSet.isNull(1, column));
        QVERIFY(!dataSet.value(1, column).isValid());
    }
}

void TestDataSet::rowsMayComeBeforeColumns()
{
    DataSet dataSet;
    // The keys may come in any order, and an unknown key such as "extra" does not stop the load.
    dataSet.SetDataFromJson(R"({"extra":{"a":[1,2]},"rows":[[1,"a"]],"columns":[{"name":"N","type":"integer"},{"name":"S","type":"string"}]})");
    QCOMPARE(dataSet.recordCount(), 1);
    QCOMPARE(dataSet.value(0, 1), QVariant(QStringLiteral("a")));
}

void TestDataSet::badPacketLeavesDataSetAsItWas_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("textOnly"); // not even a JSON object, so only the text reader sees it

    const QByteArray two = R"([{"name":"N","type":"integer"},{"name":"S","type":"string"}])";
    // Each reason is a substring that must appear in the exception text; rows are counted from 1
    // in messages, so the second row is "row 2".
    QTest::newRow("short row") << packetText(two, R"([[1,"a"],[2]])") << "row 2 has 1 cells for 2 columns" << false;
    QTest::newRow("long row") << packetText(two, R"([[1,"a","b"]])") << "row 1 has 3 cells" << false;
    QTest::newRow("row not a list") << packetText(two, R"([[1,"a"],{"N":2}])") << "row 2 is not a list" << false;
    QTest::newRow("text in integer") << packetText(two, R"([[1,"a"],["2","b"]])") << "row 2, column N" << false;
    QTest::newRow("fraction in integer") << packetText(two, R"([[1.5,"a"]])") << "row 1, column N" << false;
    // 2147483648 is one past the largest 32-bit signed int, so integer columns are limited to that
    // range.
    QTest::newRow("integer too large") << packetText(two, R"([[2147483648,"a"]])") << "row 1, column N" << false;
    QTest::newRow("number in text") << packetText(two, R"([[1,2]])") << "row 1, column S" << false;
    QTest::newRow("list in cell") << packetText(two, R"([[1,["a"]]])") << "row 1, column S" << false;
    // 2023 is not a leap year, so 29 February does not exist.
    QTest::newRow("bad date") << packetText(R"([{"name":"D","type":"date"}])", R"([["2023-02-29"]])") << "column D" << false;
    QTest::newRow("unknown type") << packetText(R"([{"name":"N","type":"money"}])", "[]") << "known type" << false;
    QTest::newRow("no columns") << QByteArray(R"({"rows":[]})") << "columns" << false;
    QTest::newRow("no rows") << QByteArray(R"({"columns":[]})") << "rows" << false;
    QTest::newRow("rows not a list") << packetText(two, "{}") << "rows" << false;
    // chopped(1) drops the last byte of the finished packet, leaving the JSON cut off before its
    // end.
    QTest::newRow("cut short") << packetText(two, R"([[1,"a"],[2,"b")").chopped(1) << "Bad JSON" << true;
    QTest::newRow("trailing text") << packetText(two, "[]") + "x" << "Bad JSON" << true;
    QTest::newRow("not UTF-8") << packetText(two, "[[1,\"\xC3\x28\"]]") << "UTF-8" << true;
    QTest::newRow("bad escape") << packetText(two, R"([[1,"\q"]])") << "escape" << true;
    // JSON does not allow a number to start with a leading zero.
    QTest::newRow("leading zero") << packetText(two, R"([[01,"a"]])") << "Bad JSON" << true;
}

void TestDataSet::badPacketLeavesDataSetAsItWas()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, reason);
    QFETCH(bool, textOnly);

    for (LoadPath path : {LoadPath::Object, LoadPath::Text}) {
        if (textOnly && path == LoadPath::Object)
            continue;
        DataSet dataSet;
        // The baseline is always loaded through LoadPath::Object, whichever path is under test, so
        // the starting state is the same for both routes.
        loadPacket(dataSet, packetText(PartColumns, PartRows), LoadPath::Object);
        dataSet.fieldByName(QStringLiteral("FIYAT"))->setDisplayFormat(QStringLiteral("0.00"));
        // This moves the cursor to row 1, so a failed load that reset the cursor would show up in
        // the recNo check below.
        dataSet.next();
        // The spy starts after the good load, so only signals from the failing loads are counted.
        QSignalSpy resets(&dataSet, &DataSet::aboutToReset);

        // The plain load and the reader load both run on the same DataSet, so the reader attempt
        // also starts from the untouched state the first failure must leave.
        for (bool asReader : {false, true}) {
            try {
                loadPacket(dataSet, json, path, asReader);
                QFAIL("the packet was accepted");
            } catch (const std::runtime_error &error) {
                QVERIFY2(QString::fromUtf8(error.what()).contains(reason), error.what());
            }
        }
        // A refused packet must not announce a reset and must keep the rows, fields, cursor and
        // display formats it had before.
        QCOMPARE(resets.count(), 0);
        QCOMPARE(dataSet.recordCount(), 3);
        QCOMPARE(dataSet.fieldCount(), 4);
        QCOMPARE(dataSet.recNo(), 1);
        QCOMPARE(dataSet.value(QStringLiteral("ADI")), QVariant(QStringLiteral("Yağ filtresi")));
        QCOMPARE(dataSet.fieldByName(QStringLiteral("FIYAT"))->displayFormat(), QStringLiteral("0.00"));
    }
}

void TestDataSet::readerColumnsMustMatch_data()
{
    QTest::addColumn<QByteArray>("columns");
    QTest::addColumn<QByteArray>("rows");
    QTest::addColumn<bool>("accepted");

    // A reader load is accepted only when the new columns match the existing fields in name (case
    // aside), type, order and count.
    QTest::newRow("same columns") << PartColumns << QByteArray(R"([[7,"x",1,1]])") << true;
    QTest::newRow("names in other case") << PartColumns.toLower() << QByteArray(R"([[7,"x",1,1]])") << true;
    QTest::newRow("other name") << QByteArray(PartColumns).replace("\"ADI\"", "\"AD\"") << QByteArray(R"([[7,"x",1,1]])") << false;
    // float and currency both load as doubles but still count as different types here.
    QTest::newRow("other type") << QByteArray(PartColumns).replace("\"float\"", "\"currency\"") << QByteArray(R"([[7,"x",1,1]])") << false;
    QTest::newRow("other order")
        << QByteArray(R"([{"name":"ADI","type":"string"},{"name":"STOKNO","type":"integer"},{"name":"FIYAT","type":"float"},{"name":"SEC","type":"integer"}])")
        << QByteArray(R"([["x",7,1,1]])") << false;
    QTest::newRow("one column less")
        << QByteArray(R"([{"name":"STOKNO","type":"integer"},{"name":"ADI","type":"string"},{"name":"FIYAT","type":"float"}])")
        << QByteArray(R"([[7,"x",1]])") << false;
}

void TestDataSet::readerColumnsMustMatch()
{
    QFETCH(QByteArray, columns);
    QFETCH(QByteArray, rows);
    QFETCH(bool, accepted);

    for (LoadPath path : {LoadPath::Object, LoadPath::Text}) {
        DataSet dataSet;
        // The first reader load runs on a DataSet with no fields yet, so it defines them.
        loadPacket(dataSet, packetText(PartColumns, PartRows), path, true);
        dataSet.fieldByName(QStringLiteral("FIYAT"))->setDisplayFormat(QStringLiteral("0.00"));
        bool threw = false;
        try {
            loadPacket(dataSet, packetText(columns, rows), path, true);
        } catch (const std::runtime_error &) {
            threw = true;
        }
        QCOMPARE(threw, !accepted);
        // An accepted reader load replaces the rows (one row, STOKNO 7); a refused one leaves the
        // three baseline rows.
        QCOMPARE(dataSet.recordCount(), accepted ? 1 : 3);
        QCOMPARE(dataSet.value(0, 0), QVariant(accepted ? 7 : 101));
        // The fields stay, so their display formats do too.
        QCOMPARE(dataSet.fieldByName(QStringLiteral("FIYAT"))->displayFormat(), QStringLiteral("0.00"));
    }
}

void TestDataSet::setDataRedefinesFields()
{
    DataSet dataSet;
    dataSet.SetDataFromJson(packetText(PartColumns, PartRows));
    dataSet.fieldByName(QStringLiteral("FIYAT"))->setDisplayFormat(QStringLiteral("0.00"));
    // SetDataFromJson rebuilds the fields even when a column of the same name returns, so the
    // earlier display format is gone.
    dataSet.SetDataFromJson(packetText(R"([{"name":"FIYAT","type":"float"}])", "[[1]]"));
    QCOMPARE(dataSet.fieldCount(), 1);
    QVERIFY(dataSet.fieldByName(QStringLiteral("FIYAT"))->displayFormat().isEmpty());

    // A closed dataset keeps its fields, and a reader must still match them.
    dataSet.close();
    QVERIFY(!dataSet.isActive());
    QCOMPARE(dataSet.recordCount(), 0);
    QCOMPARE(dataSet.fieldCount(), 1);
    // The single FIYAT field still held after close cannot take the four-column packet.
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, dataSet.copyFromReaderJson(packetText(PartColumns, PartRows)));
    // Once clearFields has removed the fields, a reader load defines them again from the packet.
    dataSet.clearFields();
    dataSet.copyFromReaderJson(packetText(PartColumns, PartRows));
    QCOMPARE(dataSet.recordCount(), 3);
}

void TestDataSet::cursorWalksAndStopsPastTheLast()
{
    DataSet dataSet;
    // A DataSet that was never loaded is already at eof, and first() leaves it there.
    QVERIFY(dataSet.eof());
    dataSet.first();
    QVERIFY(dataSet.eof());

    dataSet.SetDataFromJson(packetText(PartColumns, PartRows));
    QSignalSpy moves(&dataSet, &DataSet::cursorMoved);
    QList<int> seen;
    for (dataSet.first(); !dataSet.eof(); dataSet.next())
        seen << dataSet.value(QStringLiteral("stokno")).toInt();
    QCOMPARE(seen, (QList<int>{101, 102, 103}));
    // Walking past the last row leaves recNo equal to recordCount (3), where field values read as
    // invalid.
    QCOMPARE(dataSet.recNo(), 3);
    QVERIFY(!dataSet.value(QStringLiteral("STOKNO")).isValid());
    // next() at eof does not move the cursor any further.
    dataSet.next();
    QCOMPARE(dataSet.recNo(), 3);
    // Five cursor calls give four cursorMoved signals, and the last one reports position 3.
    QCOMPARE(moves.count(), 4);
    QCOMPARE(moves.last().at(0).toInt(), 3);

    dataSet.setRecNo(1);
    QCOMPARE(dataSet.value(QStringLiteral("STOKNO")), QVariant(102));
    // setRecNo takes only existing rows, 0 to recordCount-1, so 3 throws even though next() can
    // reach it.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, dataSet.setRecNo(3));
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, dataSet.value(QStringLiteral("NOPE")));

    // An empty row list still opens the DataSet, which is then active, empty and at eof all at
    // once.
    dataSet.SetDataFromJson(packetText(PartColumns, "[]"));
    QVERIFY(dataSet.isActive());
    QVERIFY(dataSet.isEmpty());
    QVERIFY(dataSet.eof());
    QVERIFY(!dataSet.value(QStringLiteral("STOKNO")).isValid());
}

void TestDataSet::locate_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("row"); // -1: not found, the cursor stays on row 1

    QTest::newRow("integer") << "STOKNO" << QVariant(103) << 2;
    // The text "101" and the whole double 101.0 both match the integer cell, so the search value
    // is converted to the field's type.
    QTest::newRow("integer as text") << "STOKNO" << QVariant(QStringLiteral("101")) << 0;
    QTest::newRow("integer as whole double") << "STOKNO" << QVariant(101.0) << 0;
    // The field name "adi" matches ADI regardless of case, but the text value must match case
    // exactly, as the next row shows.
    QTest::newRow("text with Turkish letters") << "adi" << QVariant(QStringLiteral("Yağ filtresi")) << 1;
    QTest::newRow("text differs in case") << "ADI" << QVariant(QStringLiteral("yağ filtresi")) << -1;
    QTest::newRow("double") << "FIYAT" << QVariant(125.5) << 0;
    // An invalid QVariant finds the null ADI in row 2.
    QTest::newRow("null") << "ADI" << QVariant() << 2;
    QTest::newRow("missing") << "STOKNO" << QVariant(999) << -1;
    // A value that cannot become an integer just finds nothing, without throwing.
    QTest::newRow("not a number") << "STOKNO" << QVariant(QStringLiteral("abc")) << -1;
}

void TestDataSet::locate()
{
    QFETCH(QString, field);
    QFETCH(QVariant, value);
    QFETCH(int, row);

    DataSet dataSet;
    dataSet.SetDataFromJson(packetText(PartColumns, PartRows));
    // Starting on row 1 makes a failed locate visible as a cursor that did not move.
    dataSet.setRecNo(1);
    QCOMPARE(dataSet.locate(field, value), row >= 0);
    QCOMPARE(dataSet.recNo(), row >= 0 ? row : 1);
}

void TestDataSet::editPostAndCancel()
{
    DataSet dataSet;
    dataSet.SetDataFromJson(packetText(PartColumns, PartRows));
    QSignalSpy changes(&dataSet, &DataSet::rowChanged);
    const QString sec = QStringLiteral("SEC");

    dataSet.setRecNo(2);
    dataSet.edit();
    // Until post, setValue changes only the edit buffer: value(name) reads that buffer for the
    // current row, while value(row, column) reads the stored row.
    dataSet.setValue(sec, 1);
    dataSet.setValue(QStringLiteral("ADI"), QStringLiteral("Debriyaj seti"));
    // The integer 10 is stored in the float field as the double 10.0.
    dataSet.setValue(QStringLiteral("FIYAT"), 10);
    QCOMPARE(dataSet.value(sec), QVariant(1));
    QCOMPARE(dataSet.value(2, 3), QVariant(0)); // stored only on post
    dataSet.post();
    QVERIFY(!dataSet.isEditing());
    // Setting three fields and posting gives a single rowChanged signal, carrying row index 2.
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.first().at(0).toInt(), 2);
    QCOMPARE(dataSet.value(2, 1), QVariant(QStringLiteral("Debriyaj seti")));
    QCOMPARE(dataSet.value(2, 2), QVariant(10.0));
    QCOMPARE(dataSet.value(2, 3), QVariant(1));

    dataSet.edit();
    dataSet.setValue(QStringLiteral("ADI"), QVariant());
    // cancel throws away the buffered null, so the posted text stays.
    dataSet.cancel();
    QCOMPARE(dataSet.value(2, 1), QVariant(QStringLiteral("Debriyaj seti")));

    // Moving on posts what was edited, as a walk that edits every row relies on.
    dataSet.first();
    dataSet.edit();
    dataSet.setValue(QStringLiteral("ADI"), QVariant());
    // next() posts the pending edit, which writes the null and adds a second rowChanged signal.
    dataSet.next();
    QVERIFY(dataSet.isNull(0, 1));
    QCOMPARE(changes.count(), 2);
}

void TestDataSet::badEditsAreRefused()
{
    DataSet dataSet;
    dataSet.SetDataFromJson(packetText(PartColumns, PartRows));
    // setValue outside edit mode is refused.
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, dataSet.setValue(QStringLiteral("SEC"), 1));
    dataSet.edit();
    // A fraction for an integer field, text for a float field and an unknown field name are each
    // refused with an exception.
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, dataSet.setValue(QStringLiteral("SEC"), 1.5));
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, dataSet.setValue(QStringLiteral("FIYAT"), QStringLiteral("çok")));
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, dataSet.setValue(QStringLiteral("NOPE"), 1));
    dataSet.post();
    // Because every setValue above was refused, post leaves row 0 as it was.
    QCOMPARE(dataSet.value(0, 3), QVariant(0));
    QCOMPARE(dataSet.value(0, 2), QVariant(125.5));

    dataSet.SetDataFromJson(packetText(PartColumns, "[]"));
    // edit() on an empty DataSet throws, since there is no row to edit.
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, dataSet.edit());
}

void TestDataSet::displayText_data()
{
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<QByteArray>("cell");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("turkish");
    QTest::addColumn<QString>("english");

    // With the same pattern, Turkish groups with '.' and uses ',' for decimals, while US English
    // does the reverse.
    QTest::newRow("float with money format") << QByteArray("float") << QByteArray("1234567.5") << "#,###,##0.00"
                                             << "1.234.567,50" << "1,234,567.50";
    // With no format, a float is shown in its shortest form using the locale's decimal sign.
    QTest::newRow("float plain") << QByteArray("float") << QByteArray("2.5") << "" << "2,5" << "2.5";
    // The "00" before the decimal point forces at least two integer digits, so 5 becomes 05.
    QTest::newRow("currency with format") << QByteArray("currency") << QByteArray("5") << "#,###,##00.00" << "05,00" << "05.00";
    // Integers get no grouping unless a format asks for it.
    QTest::newRow("integer plain") << QByteArray("integer") << QByteArray("1234567") << "" << "1234567" << "1234567";
    QTest::newRow("integer with format") << QByteArray("integer") << QByteArray("1234567") << "#,##0" << "1.234.567" << "1,234,567";
    // A null cell shows as empty text whatever the format.
    QTest::newRow("null") << QByteArray("float") << QByteArray("null") << "#,###,##0.00" << "" << "";
    QTest::newRow("text") << QByteArray("string") << QByteArray("\"Ön tampon\"") << "" << "Ön tampon" << "Ön tampon";
    // Dates follow each locale's short date style, and datetimes add the time with a 24-hour clock
    // in both locales.
    QTest::newRow("date") << QByteArray("date") << QByteArray("\"2024-03-05\"") << "" << "5.03.2024" << "3/5/2024";
    QTest::newRow("datetime") << QByteArray("datetime") << QByteArray("\"2024-03-05T14:07:09.000\"") << ""
                              << "5.03.2024 14:07:09" << "3/5/2024 14:07:09";
    // A boolean shows as "True" in both locales, so its text does not depend on the locale.
    QTest::newRow("boolean") << QByteArray("boolean") << QByteArray("true") << "" << "True" << "True";
}

void TestDataSet::displayText()
{
    QFETCH(QByteArray, type);
    QFETCH(QByteArray, cell);
    QFETCH(QString, format);
    QFETCH(QString, turkish);
    QFETCH(QString, english);

    DataSet dataSet;
    dataSet.SetDataFromJson(packetText(R"([{"name":"V","type":")" + type + R"("}])", "[[" + cell + "]]"));
    dataSet.field(0)->setDisplayFormat(format);
    QCOMPARE(dataSet.displayText(0, 0, QLocale(QLocale::Turkish, QLocale::Turkey)), turkish);
    QCOMPARE(dataSet.displayText(0, 0, QLocale(QLocale::English, QLocale::UnitedStates)), english);
}

void TestDataSet::disabledControlsSilenceSignals()
{
    DataSet dataSet;
    QSignalSpy aboutToReset(&dataSet, &DataSet::aboutToReset);
    QSignalSpy reset(&dataSet, &DataSet::reset);
    QSignalSpy rowChanged(&dataSet, &DataSet::rowChanged);
    QSignalSpy cursorMoved(&dataSet, &DataSet::cursorMoved);

    dataSet.SetDataFromJson(packetText(PartColumns, PartRows));
    // An ordinary load announces itself with one aboutToReset and one reset.
    QCOMPARE(aboutToReset.count(), 1);
    QCOMPARE(reset.count(), 1);

    // disableControls counts its calls, so two of them need two enableControls before signals come
    // back.
    dataSet.disableControls();
    dataSet.disableControls();
    dataSet.SetDataFromJson(packetText(PartColumns, PartRows));
    for (dataSet.first(); !dataSet.eof(); dataSet.next()) {
        dataSet.edit();
        dataSet.setValue(QStringLiteral("SEC"), 1);
        dataSet.post();
    }
    dataSet.enableControls();
    // After only the first of two enableControls calls, nothing has been emitted yet.
    QCOMPARE(reset.count(), 1);
    dataSet.enableControls();
    // The final enableControls sends one aboutToReset/reset pair in place of the load, row and
    // cursor signals that were held back.
    QCOMPARE(aboutToReset.count(), 2);
    QCOMPARE(reset.count(), 2);
    QCOMPARE(rowChanged.count(), 0);
    QCOMPARE(cursorMoved.count(), 0);
    // An extra enableControls changes nothing and emits no further reset.
    dataSet.enableControls(); // one too many does no harm
    QCOMPARE(reset.count(), 2);
}

QTEST_GUILESS_MAIN(TestDataSet)
#include "test_dataset.moc"
