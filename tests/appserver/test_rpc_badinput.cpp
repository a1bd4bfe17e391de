/*
 * Runs an RpcServer with a test method table, a 400 ms idle timeout and room for one connection.
 * It feeds the server malformed frames, half frames, a byte-at-a-time sender, and an oversized
 * frame whose body keeps coming. After each case the client checks the answer or the close.
 * verifyStillServing then makes an EchoString call, which can only succeed once the previous
 * session has ended.
 */
#include "RpcTestMethods.h"

#include "appserver/rpc/RpcServer.h"
#include "tests/support/RawClient.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QTcpSocket>
#include <QtTest>

using appserver::RpcServer;
using namespace Qt::StringLiterals;

namespace {

// Short enough to keep the silent cases quick; the tests compare elapsed times against it.
constexpr int IdleTimeoutMs = 400;

QByteArray request(const QJsonObject &object)
{
    return wire::encodeFrame(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

QJsonObject echoRequest()
{
    return {{u"jsonrpc"_s, u"2.0"_s}, {u"id"_s, 3}, {u"method"_s, u"TServerMethods1.EchoString"_s},
            {u"params"_s, QJsonArray{u"a"_s}}};
}

QJsonObject without(QJsonObject object, const QString &key)
{
    object.remove(key);
    return object;
}

QJsonObject with(QJsonObject object, const QString &key, const QJsonValue &value)
{
    object.insert(key, value);
    return object;
}

// Bytes that never form the end of a header section.
QByteArray garbage(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (char &c : bytes) {
        // CR and LF are replaced so the random bytes can never form a header terminator by chance.
        c = char(QRandomGenerator::global()->bounded(256));
        if (c == '\r' || c == '\n')
            c = 'x';
    }
    return bytes;
}

} // namespace

// Every kind of bad input must end only its own connection, with an error answer where one can
// still be given. The server takes one connection at a time, so a session that failed to end
// would also keep the next client from being served.
class TestRpcBadInput : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void malformedInput_data();
    void malformedInput();
    void clientLeavesMidFrame_data();
    void clientLeavesMidFrame();
    void tricklingClientIsDroppedAtTheDeadline();
    void answersAClientThatKeepsSending();

private:
    void verifyStillServing();

    RpcTestMethods m_methods;
    std::unique_ptr<RpcServer> m_server;
};

void TestRpcBadInput::initTestCase()
{
    m_server = std::make_unique<RpcServer>(
        m_methods.table, RpcServer::Options{.idleTimeoutMs = IdleTimeoutMs, .maxConnections = 1});
    QVERIFY(m_server->listen(QHostAddress(QHostAddress::LocalHost)));
}

void TestRpcBadInput::verifyStillServing()
{
    QCOMPARE(RawClient::call(m_server->port(), u"TServerMethods1.EchoString"_s, {u"alive"_s}).value.toString(),
             u"alive"_s);
}

void TestRpcBadInput::malformedInput_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("expectedCode"); // 0: nothing can be answered; the idle timeout ends it
    QTest::addColumn<QJsonValue>("expectedId");

    const QJsonValue none = QJsonValue::Null;
    // -32700, -32600 and -32601 are the JSON-RPC parse error, invalid request and method-not-found
    // codes. Rows whose frame cannot be read, or that lack a usable id, expect a null id.
    QTest::newRow("http request") << QByteArray("GET / HTTP/1.1\r\nHost: x\r\n\r\n") << -32700 << none;
    QTest::newRow("binary garbage") << garbage(5000) << -32700 << none;
    QTest::newRow("header never ends")
        << QByteArray("Content-Length: 5\r\nX-Pad: " + QByteArray(5000, 'a')) << -32700 << none;
    // Lengths too big to buffer, or too big to fit 64 bits, are refused at once with an answer
    // rather than waited on.
    QTest::newRow("huge length") << QByteArray("Content-Length: 9999999999999\r\n\r\n") << -32700 << none;
    QTest::newRow("length beyond 64 bits")
        << QByteArray("Content-Length: 99999999999999999999999\r\n\r\n") << -32700 << none;
    QTest::newRow("negative length") << QByteArray("Content-Length: -5\r\n\r\n{}") << -32700 << none;
    QTest::newRow("length not a number") << QByteArray("Content-Length: abc\r\n\r\n{}") << -32700 << none;
    QTest::newRow("no length") << QByteArray("Content-Type: application/json\r\n\r\n{}") << -32700 << none;
    QTest::newRow("empty body") << QByteArray("Content-Length: 0\r\n\r\n") << -32700 << none;
    QTest::newRow("unreadable json") << wire::encodeFrame("{\"jsonrpc\":\"2.0\",\"id\":") << -32700 << none;
    QTest::newRow("array request") << wire::encodeFrame("[1,2,3]") << -32600 << none;
    // A readable object keeps its id 3 in the error even when another member is wrong. An object
    // id is not echoed back.
    QTest::newRow("not json-rpc 2.0") << request(without(echoRequest(), u"jsonrpc"_s)) << -32600 << QJsonValue(3);
    QTest::newRow("no id") << request(without(echoRequest(), u"id"_s)) << -32600 << none;
    QTest::newRow("id is an object") << request(with(echoRequest(), u"id"_s, QJsonObject())) << -32600 << none;
    QTest::newRow("params not an array")
        << request(with(echoRequest(), u"params"_s, u"a"_s)) << -32600 << QJsonValue(3);
    QTest::newRow("unknown method")
        << request(with(echoRequest(), u"method"_s, u"TServerMethods1.NoSuchMethod"_s)) << -32601 << QJsonValue(3);
    QTest::newRow("method without prefix")
        << request(with(echoRequest(), u"method"_s, u"EchoString"_s)) << -32601 << QJsonValue(3);
    QTest::newRow("method with another prefix")
        << request(with(echoRequest(), u"method"_s, u"TServerMethods2.EchoString"_s)) << -32601 << QJsonValue(3);
    // These three cannot be answered: the server waits for more bytes until the idle timeout
    // closes the connection.
    QTest::newRow("silent client") << QByteArray() << 0 << none;
    QTest::newRow("header cut short") << QByteArray("Content-Length: 10\r\n") << 0 << none;
    QTest::newRow("body shorter than its length") << QByteArray("Content-Length: 100\r\n\r\n{}") << 0 << none;
}

void TestRpcBadInput::malformedInput()
{
    QFETCH(QByteArray, input);
    QFETCH(int, expectedCode);
    QFETCH(QJsonValue, expectedId);

    RawClient client;
    QVERIFY(client.connectTo(m_server->port()));
    QElapsedTimer timer;
    timer.start();
    // An empty input sends nothing, leaving the connection idle from the start.
    if (!input.isEmpty())
        QVERIFY(client.send(input));
    if (expectedCode != 0) {
        const auto answer = client.readMessage(3000);
        QVERIFY2(answer, "no error answer");
        QCOMPARE(answer->value(u"error"_s).toObject().value(u"code"_s).toInt(), expectedCode);
        QCOMPARE(answer->value(u"id"_s), expectedId);
    }
    QVERIFY2(client.waitForClosed(3000), "the server kept the connection open");
    // Allows 50 ms of slack: with 400 ms, the close must come no sooner than 350 ms.
    if (expectedCode == 0)
        QVERIFY2(timer.elapsed() >= IdleTimeoutMs - 50, "dropped before the idle timeout");
    client.close();
    verifyStillServing();
}

void TestRpcBadInput::clientLeavesMidFrame_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::newRow("mid header") << QByteArray("Content-Len");
    QTest::newRow("mid body") << QByteArray("Content-Length: 50\r\n\r\n{\"jsonrpc\":");
}

void TestRpcBadInput::clientLeavesMidFrame()
{
    QFETCH(QByteArray, input);
    QElapsedTimer timer;
    timer.start();
    {
        RawClient client;
        QVERIFY(client.connectTo(m_server->port()));
        QVERIFY(client.send(input));
        client.close();
    }
    verifyStillServing();
    // The server must notice the client's close by itself; lingering until the idle timeout would
    // take 400 ms or more.
    QVERIFY2(timer.elapsed() < IdleTimeoutMs, "the session lingered until its timeout after the client left");
}

void TestRpcBadInput::tricklingClientIsDroppedAtTheDeadline()
{
    RawClient client;
    QVERIFY(client.connectTo(m_server->port()));
    QElapsedTimer timer;
    timer.start();
    bool closed = false;
    const QByteArray header("Content-Length: 12\r\nX-Slow: ");
    for (qsizetype i = 0; !closed && timer.elapsed() < 3000; ++i) {
        // Cycles through the header one byte per 50 ms wait and never finishes it, so every byte
        // arrives well inside the idle timeout.
        client.send(header.mid(i % header.size(), 1));
        closed = client.waitForClosed(50);
    }
    QVERIFY2(closed, "a client sending a byte now and then kept its connection");
    // The connection must close within three idle timeouts, 1200 ms, even though no gap between
    // bytes ever reached 400 ms.
    QVERIFY(timer.elapsed() < 3 * IdleTimeoutMs);
    client.close();
    verifyStillServing();
}

void TestRpcBadInput::answersAClientThatKeepsSending()
{
    // A plain socket, so the test can see the answer arrive without taking it yet.
    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, m_server->port());
    QVERIFY(client.waitForConnected(3000));
    // The server answers this length at once, while the client goes on sending.
    client.write("Content-Length: 99999999999\r\n\r\n");
    QVERIFY2(client.waitForReadyRead(3000), "no answer to an oversized frame");
    // The server has answered; the client is still sending its body.
    client.write(QByteArray(512 * 1024, 'x'));
    client.waitForBytesWritten(3000);
    wire::FrameReader reader;
    QByteArray body;
    reader.append(client.readAll());
    // FrameReader reports NeedMore until the whole error frame has arrived, so the loop keeps
    // reading until then.
    while (reader.next(&body) == wire::FrameReader::Status::NeedMore) {
        QVERIFY2(client.waitForReadyRead(3000), "the error answer did not arrive whole");
        reader.append(client.readAll());
    }
    QCOMPARE(QJsonDocument::fromJson(body).object().value(u"error"_s).toObject().value(u"code"_s).toInt(), -32700);
    // abort drops the socket without flushing what is still queued.
    client.abort();
    verifyStillServing();
}

QTEST_GUILESS_MAIN(TestRpcBadInput)
#include "test_rpc_badinput.moc"
