/*
 * Checks the wire layer. FrameReader splits a byte stream into length-prefixed frames with
 * headers. The tests also cover the JSON-RPC request and response codec with its error codes,
 * fitsType's check of values against parameter types, and the JSON form of packet cells. Frames
 * are fed in chunks of several sizes to show the split point never changes the result, and bad
 * input must leave the reader in a lasting error. Cells must survive both cellToJson and
 * cellFromJson, and a whole PacketWriter text packet read back by QJsonDocument.
 */
#include "wire/DataPacket.h"
#include "wire/Frame.h"
#include "wire/Rpc.h"
#include "wire/Types.h"

#include <QDate>
#include <QJsonDocument>
#include <QTest>

using namespace wire;

class TestWire : public QObject
{
    Q_OBJECT

private slots:
    void framesSurviveAnySplit();
    void badFrames_data();
    void badFrames();
    void headerLimitHitBeforeTheEnd();
    void requestRoundTrip();
    void badRequests_data();
    void badRequests();
    void responses();
    void parameterTypes_data();
    void parameterTypes();
    void cellsRoundTrip_data();
    void cellsRoundTrip();
    void cellsThatDoNotFit_data();
    void cellsThatDoNotFit();
};

void TestWire::framesSurviveAnySplit()
{
    // The bodies include an empty one, one larger than a 4096-byte chunk, and one that looks like
    // a header terminator, which must be taken as body bytes by count alone.
    const QList<QByteArray> bodies{R"({"a":1})", QByteArray(), QByteArray(5000, 'x'), "\r\n\r\n"};
    // Each frame keeps its own Workstation header, even when the next frame's header is read
    // before the caller takes the body; control characters never reach the header line.
    const QList<QByteArray> workstations{"WS-1", QByteArray(), "W\r\nContent-Length: 9", "ÇİZGİ-4"};
    QByteArray stream;
    for (qsizetype i = 0; i < bodies.size(); ++i)
        stream += encodeFrame(bodies.at(i), workstations.at(i));
    // Header lines other than Content-Length are kept for the caller and may come in any case.
    stream += "content-type: application/json\r\nCONTENT-LENGTH:  3 \r\nworkstation:  WS-5 \r\n\r\nend";
    // The CR and LF in the third workstation are dropped, not escaped, so "W\r\nContent-Length: 9"
    // comes back as one value; the last header value is trimmed of its spaces.
    const QList<QByteArray> expectedIds{"WS-1", QByteArray(), "WContent-Length: 9", "ÇİZGİ-4", "WS-5"};

    // Chunks of 1, 7 and 4096 bytes and the whole stream at once must all give the same frames and
    // headers.
    for (qsizetype chunk : {qsizetype(1), qsizetype(7), qsizetype(4096), stream.size()}) {
        FrameReader reader;
        QList<QByteArray> got;
        QList<QByteArray> ids;
        for (qsizetype at = 0; at < stream.size(); at += chunk) {
            reader.append(stream.mid(at, chunk));
            QByteArray body;
            // One append may complete several frames, so the loop drains them until next stops
            // returning Frame.
            while (reader.next(&body) == FrameReader::Status::Frame) {
                got.append(body);
                // The header is read right after each frame, before the next call to next, so it
                // belongs to the frame just taken.
                ids.append(reader.header("Workstation"));
            }
        }
        QCOMPARE(got, bodies + QList<QByteArray>{"end"});
        QCOMPARE(ids, expectedIds);
        // Nothing is left buffered once the last frame is taken.
        QCOMPARE(reader.pending(), 0);
        QVERIFY(!reader.hasError());
    }
}

void TestWire::badFrames_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("garbage") << QByteArray("GET / HTTP/1.1\r\nHost: x\r\n\r\n");
    QTest::newRow("no length") << QByteArray("Content-Type: x\r\n\r\n{}");
    QTest::newRow("negative length") << QByteArray("Content-Length: -5\r\n\r\n{}");
    QTest::newRow("non-numeric length") << QByteArray("Content-Length: 12a\r\n\r\n{}");
    QTest::newRow("empty length") << QByteArray("Content-Length: \r\n\r\n{}");
    // 1025 is one above the body limit of 1024 that badFrames gives its reader.
    QTest::newRow("length above limit") << QByteArray("Content-Length: 1025\r\n\r\n");
    // A length beyond any integer type must fail rather than wrap around.
    QTest::newRow("absurd length") << QByteArray("Content-Length: 99999999999999999999999\r\n\r\n");
    QTest::newRow("header line without colon") << QByteArray("Content-Length 5\r\n\r\nhello");
}

void TestWire::badFrames()
{
    QFETCH(QByteArray, bytes);
    FrameReader reader(FrameLimits{4096, 1024});
    reader.append(bytes);
    QByteArray body;
    QCOMPARE(reader.next(&body), FrameReader::Status::Error);
    QVERIFY(!reader.error().isEmpty());
    // It stays in error: later bytes do not revive the stream.
    reader.append(encodeFrame("{}"));
    QCOMPARE(reader.next(&body), FrameReader::Status::Error);
}

void TestWire::headerLimitHitBeforeTheEnd()
{
    // A header of exactly the limit passes even when its terminator arrives a byte at a time.
    QByteArray header("Content-Length: 2\r\nX-Pad: ");
    // Pads the header to exactly 4096 bytes before its CRLFCRLF terminator; each of the first
    // three terminator bytes must give NeedMore, not an error.
    header.append(QByteArray(4096 - header.size(), 'a'));
    FrameReader reader;
    QByteArray body;
    reader.append(header);
    for (const char *piece : {"\r", "\n", "\r"}) {
        reader.append(piece);
        QCOMPARE(reader.next(&body), FrameReader::Status::NeedMore);
    }
    reader.append("\n{}");
    QCOMPARE(reader.next(&body), FrameReader::Status::Frame);
    QCOMPARE(body, QByteArray("{}"));

    // Without a terminator, the reader waits until no terminator could keep the header within the limit.
    FrameReader endless;
    // 4099 buffered bytes with no terminator still give NeedMore, the same count as the 4096-byte
    // header plus three terminator bytes above. The 4100th byte makes it an error.
    endless.append(QByteArray(4096 + 3, 'a'));
    QCOMPARE(endless.next(&body), FrameReader::Status::NeedMore);
    endless.append("b");
    QCOMPARE(endless.next(&body), FrameReader::Status::Error);
}

void TestWire::requestRoundTrip()
{
    const QJsonArray params{1001, QStringLiteral("ÇİĞ"), 2.5, true, QJsonValue::Null};
    // Encodes and then decodes; the params mix an integer, non-ASCII text, a double, a bool and
    // null, and each must come back unchanged.
    const Request request = decodeRequest(encodeRequest(7, QStringLiteral("TServerMethods1.SepetVer2"), params));
    QCOMPARE(request.id.toInteger(), 7);
    QCOMPARE(request.method, QStringLiteral("TServerMethods1.SepetVer2"));
    QCOMPARE(request.params, params);
}

void TestWire::badRequests_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("code");
    QTest::addColumn<QJsonValue>("id");
    // Unreadable JSON gives ParseError with no id. Readable JSON that is not a valid request gives
    // InvalidRequest.
    QTest::newRow("unreadable") << QByteArray("{\"jsonrpc\":") << int(ParseError) << QJsonValue();
    QTest::newRow("array") << QByteArray("[1,2]") << int(InvalidRequest) << QJsonValue();
    // The id is reported through the out-parameter whenever the body has one, even for a refused
    // request, so an error answer can carry it.
    QTest::newRow("no version") << QByteArray(R"({"id":3,"method":"m"})") << int(InvalidRequest) << QJsonValue(3);
    QTest::newRow("no id") << QByteArray(R"({"jsonrpc":"2.0","method":"m"})") << int(InvalidRequest) << QJsonValue();
    QTest::newRow("no method") << QByteArray(R"({"jsonrpc":"2.0","id":4})") << int(InvalidRequest) << QJsonValue(4);
    // params must be an array; an object is refused.
    QTest::newRow("params object") << QByteArray(R"({"jsonrpc":"2.0","id":"x","method":"m","params":{}})")
                                   << int(InvalidRequest) << QJsonValue(QStringLiteral("x"));
}

void TestWire::badRequests()
{
    QFETCH(QByteArray, body);
    QFETCH(int, code);
    QFETCH(QJsonValue, id);
    QJsonValue seen;
    try {
        decodeRequest(body, &seen);
        QFAIL("accepted a bad request");
    } catch (const RpcError &e) {
        QCOMPARE(e.code(), code);
    }
    // An undefined expected id stands for Null: a request with no readable id reports Null.
    QCOMPARE(seen, id.isUndefined() ? QJsonValue(QJsonValue::Null) : id);
}

void TestWire::responses()
{
    const QJsonArray out{42};
    // decodeResponse checks the answer against the expected id 9 and returns both the value and
    // the out array.
    Response r = decodeResponse(encodeResult(9, QStringLiteral("abc"), &out), 9);
    QCOMPARE(r.value.toString(), QStringLiteral("abc"));
    QCOMPARE(r.out, out);
    // A null result still writes a value key, while a result written without out has no out key.
    QVERIFY(QJsonDocument::fromJson(encodeResult(9, QJsonValue())).object()[u"result"].toObject().contains(u"value"));
    QVERIFY(!QJsonDocument::fromJson(encodeResult(9, QJsonValue(1))).object()[u"result"].toObject().contains(u"out"));

    try {
        // An error answer is thrown as RpcError carrying the server's code and message.
        decodeResponse(encodeError(9, ServerError, QStringLiteral("Stok bulunamadı")), 9);
        QFAIL("an error answer was taken as a result");
    } catch (const RpcError &e) {
        QCOMPARE(e.code(), int(ServerError));
        QCOMPARE(e.message(), QStringLiteral("Stok bulunamadı"));
    }
    // An answer whose id differs from the one expected is refused, as is text that is not JSON.
    QVERIFY_THROWS_EXCEPTION(RpcError, decodeResponse(encodeResult(8, QJsonValue(1)), 9));
    QVERIFY_THROWS_EXCEPTION(RpcError, decodeResponse("not json", 9));
}

void TestWire::parameterTypes_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<bool>("fits");
    const auto row = [](const char *name, Type t, QJsonValue v, bool fits) {
        QTest::newRow(name) << int(t) << v << fits;
    };
    // Integer takes only whole numbers within 32 bits: 2147483647 fits, while 2147483648,
    // fractions and numbers in text do not.
    row("int", Type::Integer, 2147483647, true);
    row("int too big", Type::Integer, 2147483648.0, false);
    row("int fraction", Type::Integer, 1.5, false);
    row("int as string", Type::Integer, QStringLiteral("1"), false);
    row("int64", Type::Int64, 5000000000.0, true);
    row("double", Type::Double, 0.1, true);
    row("double as bool", Type::Double, true, false);
    row("string", Type::String, QStringLiteral(""), true);
    // String refuses null, unlike Record below.
    row("string null", Type::String, QJsonValue::Null, false);
    row("bool", Type::Boolean, false, true);
    row("bool as int", Type::Boolean, 1, false);
    row("record", Type::Record, QJsonObject{}, true);
    // A Record takes an object or null, but not an array.
    row("record null", Type::Record, QJsonValue::Null, true);
    row("record array", Type::Record, QJsonArray{}, false);
}

void TestWire::parameterTypes()
{
    QFETCH(int, type);
    QFETCH(QJsonValue, value);
    QFETCH(bool, fits);
    QCOMPARE(fitsType(Type(type), value), fits);
}

void TestWire::cellsRoundTrip_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("integer") << int(ColumnType::Integer) << QVariant(-17);
    QTest::newRow("largeint") << int(ColumnType::LargeInt) << QVariant(qint64(1) << 40);
    // 1234.565 and 0.1 have no exact binary form, and they must still come back equal after a text
    // round trip.
    QTest::newRow("float") << int(ColumnType::Float) << QVariant(1234.565);
    QTest::newRow("currency") << int(ColumnType::Currency) << QVariant(0.1);
    QTest::newRow("boolean") << int(ColumnType::Boolean) << QVariant(true);
    QTest::newRow("string") << int(ColumnType::String) << QVariant(QStringLiteral("FREN BALATASI ŞÖĞÜÇİ"));
    // Quotes, backslash, slash, tab, CR, LF, a control character, accented letters, a currency
    // sign and a character outside the Basic Multilingual Plane must all survive JSON writing and
    // reading.
    QTest::newRow("string to escape")
        << int(ColumnType::String) << QVariant(QStringLiteral("\"12\" \\ a/b\t\r\n\x01 \u00e9 \u20ba \U0001F697"));
    QTest::newRow("memo") << int(ColumnType::Memo) << QVariant(QStringLiteral("satır 1\nsatır 2"));
    QTest::newRow("whole float") << int(ColumnType::Float) << QVariant(250.0);
    QTest::newRow("negative float") << int(ColumnType::Float) << QVariant(-0.005);
    QTest::newRow("date") << int(ColumnType::Date) << QVariant(QDate(2026, 12, 11));
    QTest::newRow("time") << int(ColumnType::Time) << QVariant(QTime(23, 59, 1));
    QTest::newRow("datetime") << int(ColumnType::DateTime) << QVariant(QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5, 678)));
    // Raw bytes including 0x00 and 0xff; the blob row in cellsThatDoNotFit shows the JSON form is
    // base64 text.
    QTest::newRow("blob") << int(ColumnType::Blob) << QVariant(QByteArray("\x00\xff\x10", 3));
    // A null QVariant must come back null, not as 0.
    QTest::newRow("null") << int(ColumnType::Integer) << QVariant();
}

void TestWire::cellsRoundTrip()
{
    QFETCH(int, type);
    QFETCH(QVariant, value);
    QCOMPARE(cellFromJson(ColumnType(type), cellToJson(ColumnType(type), value)), value);

    // The packet writer writes its rows as text; a JSON reader gets the same cell back.
    PacketWriter packet({{QStringLiteral("C"), ColumnType(type)}});
    packet.addRow({value});
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(packet.toText().text(), &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    // The cell is read back as rows[0][0] of the packet's JSON text.
    const QJsonValue cell = document.object().value(QLatin1String("rows")).toArray().at(0).toArray().at(0);
    QCOMPARE(cellFromJson(ColumnType(type), cell), value);
}

void TestWire::cellsThatDoNotFit_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QJsonValue>("value");
    // Each value has the wrong JSON kind or form for its column type, so it must throw RpcError
    // rather than be converted: no numbers in text, no 1 for true, no impossible dates.
    QTest::newRow("integer fraction") << int(ColumnType::Integer) << QJsonValue(1.5);
    QTest::newRow("integer text") << int(ColumnType::Integer) << QJsonValue(QStringLiteral("1"));
    QTest::newRow("float text") << int(ColumnType::Float) << QJsonValue(QStringLiteral("1,5"));
    QTest::newRow("date garbage") << int(ColumnType::Date) << QJsonValue(QStringLiteral("2026-13-40"));
    QTest::newRow("blob not base64") << int(ColumnType::Blob) << QJsonValue(QStringLiteral("@@@"));
    QTest::newRow("boolean number") << int(ColumnType::Boolean) << QJsonValue(1);
}

void TestWire::cellsThatDoNotFit()
{
    QFETCH(int, type);
    QFETCH(QJsonValue, value);
    QVERIFY_THROWS_EXCEPTION(RpcError, cellFromJson(ColumnType(type), value));
}

QTEST_GUILESS_MAIN(TestWire)
#include "test_wire.moc"
