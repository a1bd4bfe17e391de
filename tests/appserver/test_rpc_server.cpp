/*
 * Tests RpcServer end to end over loopback sockets, driving it with RawClient frames and the
 * method table in RpcTestMethods. initTestCase starts one shared server that the data-driven,
 * ordering, error, concurrency and threading tests all call; the connection-limit and close tests
 * build their own servers on the same table. Handlers are looked up in that table while the server
 * runs, so a test that swaps one in changes what the live server answers until it puts the
 * original back.
 */
#include "RpcTestMethods.h"

#include "appserver/rpc/RpcServer.h"
#include "tests/support/RawClient.h"

#include <QElapsedTimer>
#include <QSemaphore>
#include <QtConcurrent>
#include <QtTest>

#include <thread>

using appserver::RpcServer;
using namespace Qt::StringLiterals;

namespace {

QString wireName(const char *method)
{
    // Prefixes the bare method name with the wire's method prefix, so rows can name methods as the
    // table declares them.
    return QString::fromUtf16(wire::MethodPrefix) + QLatin1String(method);
}

QJsonObject errorOf(const QJsonObject &message)
{
    return message.value(QLatin1String("error")).toObject();
}

} // namespace

class TestRpcServer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void roundTrip_data();
    void roundTrip();
    void outParameters();
    void callsFollowOneAnotherOnOneConnection();
    void parameterChecks_data();
    void parameterChecks();
    void handlerExceptionAnswersItsText();
    void handlerMissingAnOutValueIsAnError();
    void slowHandlerDoesNotHoldUpOthers();
    void manyClientsAtOnce();
    void connectionsBeyondTheLimitWait();
    void closeEndsIdleConnections();

private:
    RpcTestMethods m_methods;
    std::unique_ptr<RpcServer> m_server;
};

void TestRpcServer::initTestCase()
{
    // Created once for the whole test object, so every test function that uses m_server talks to
    // the same listening server and the same method table.
    m_server = std::make_unique<RpcServer>(m_methods.table, RpcServer::Options{.idleTimeoutMs = 5000});
    // Listens only on the loopback address; the failure message comes from the server's own
    // errorString.
    QVERIFY2(m_server->listen(QHostAddress(QHostAddress::LocalHost)), qPrintable(m_server->errorString()));
    // Checks that a real port was bound, since every test connects by m_server->port().
    QVERIFY(m_server->port() != 0);
}

void TestRpcServer::roundTrip_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    QTest::newRow("echo") << wireName("EchoString") << u"merhaba"_s << u"merhaba"_s;
    // A null QString must come back as an empty string, so empty input survives the round trip.
    QTest::newRow("echo empty") << wireName("EchoString") << QString() << QString();
    QTest::newRow("echo turkish") << wireName("EchoString") << u"İğüşöç ılık"_s << u"İğüşöç ılık"_s;
    QTest::newRow("reverse") << wireName("ReverseString") << u"abc"_s << u"cba"_s;
    // Reversing by UTF-16 code unit would split the emoji's surrogate pair; the expected text
    // keeps the pair whole.
    QTest::newRow("reverse keeps surrogate pairs") << wireName("ReverseString") << u"a😀b"_s << u"b😀a"_s;
    QTest::newRow("reverse keeps accents on their letter")
        << wireName("ReverseString") << u"e\u0301x"_s << u"xe\u0301"_s;
}

void TestRpcServer::roundTrip()
{
    QFETCH(QString, method);
    QFETCH(QString, input);
    QFETCH(QString, expected);
    // The static RawClient::call needs only the port and returns the decoded response, throwing on
    // failure.
    const wire::Response response = RawClient::call(m_server->port(), method, {input});
    QCOMPARE(response.value.toString(), expected);
    // Neither method declares out values, so the response must carry none.
    QVERIFY(response.out.isEmpty());
}

void TestRpcServer::outParameters()
{
    RawClient client;
    QVERIFY(client.connectTo(m_server->port()));
    QVERIFY(client.sendRequest(1, wireName("Sizes"), {}));
    const auto sizes = client.readMessage();
    QVERIFY(sizes);
    const QJsonObject result = sizes->value(QLatin1String("result")).toObject();
    QCOMPARE(result.value(QLatin1String("value")), QJsonValue(true));
    // Sizes answers true as its value and two out values, an integer then a string, in declared
    // order.
    QCOMPARE(result.value(QLatin1String("out")).toArray(), (QJsonArray{1234, u"ok"_s}));

    QVERIFY(client.sendRequest(2, wireName("Nothing"), {}));
    const auto nothing = client.readMessage();
    QVERIFY(nothing);
    const QJsonObject empty = nothing->value(QLatin1String("result")).toObject();
    QVERIFY(empty.value(QLatin1String("value")).isNull());
    QVERIFY2(!empty.contains(QLatin1String("out")), "out is only sent for methods that declare out values");
}

void TestRpcServer::callsFollowOneAnotherOnOneConnection()
{
    RawClient client;
    QVERIFY(client.connectTo(m_server->port()));
    for (int id = 1; id <= 3; ++id) {
        QVERIFY(client.sendRequest(id, wireName("EchoString"), {QString::number(id)}));
        // readFrame returns one frame's body; decodeResponse is given the id the answer must
        // carry.
        const auto body = client.readFrame();
        QVERIFY(body);
        QCOMPARE(wire::decodeResponse(*body, id).value.toString(), QString::number(id));
    }
    // Two requests in one write are answered in order.
    QVERIFY(client.send(wire::encodeFrame(wire::encodeRequest(4, wireName("ReverseString"), QJsonArray{u"ab"_s}))
                        + wire::encodeFrame(wire::encodeRequest(5, wireName("EchoString"), QJsonArray{u"cd"_s}))));
    const auto first = client.readFrame();
    const auto second = client.readFrame();
    QVERIFY(first && second);
    QCOMPARE(wire::decodeResponse(*first, 4).value.toString(), u"ba"_s);
    QCOMPARE(wire::decodeResponse(*second, 5).value.toString(), u"cd"_s);
    // An answer larger than the socket takes at once goes out in pieces; it arrives whole, once,
    // and the next answer follows it.
    QString large(8 * 1024 * 1024, Qt::Uninitialized);
    for (qsizetype i = 0; i < large.size(); ++i)
        large[i] = QChar(char16_t(u'a' + i % 26));
    QVERIFY(client.send(wire::encodeFrame(wire::encodeRequest(6, wireName("EchoString"), QJsonArray{large}))
                        + wire::encodeFrame(wire::encodeRequest(7, wireName("EchoString"), QJsonArray{u"after"_s}))));
    // Waits up to 20 s for the large frame instead of readFrame's default timeout.
    const auto big = client.readFrame(20000);
    const auto after = client.readFrame();
    QVERIFY(big && after);
    QCOMPARE(wire::decodeResponse(*big, 6).value.toString(), large);
    QCOMPARE(wire::decodeResponse(*after, 7).value.toString(), u"after"_s);
}

void TestRpcServer::parameterChecks_data()
{
    QTest::addColumn<QJsonArray>("params");
    QTest::addColumn<bool>("accepted");
    const QJsonObject record{{u"type"_s, u"baglantiu.TSonucBilgisi"_s}, {u"id"_s, 1}, {u"fields"_s, QJsonObject()}};
    // Six parameters in the order Checked expects them: integer, string, record, 64-bit integer
    // (2^40, too big for 32 bits but whole), double and boolean.
    const QJsonArray good{7, u"x"_s, record, 1099511627776.0, 2.5, true};
    // Copies the valid list and swaps one slot, so each rejected row differs from an accepted call
    // by exactly one value.
    auto with = [&good](int index, const QJsonValue &value) {
        QJsonArray params = good;
        params[index] = value;
        return params;
    };
    QTest::newRow("all fit") << good << true;
    QTest::newRow("null record") << with(2, QJsonValue::Null) << true;
    // A whole number is accepted where a double is declared.
    QTest::newRow("whole number as double") << with(4, 3) << true;
    QTest::newRow("no parameters") << QJsonArray() << false;
    QTest::newRow("one too few") << QJsonArray{7, u"x"_s, record, 1, 2.5} << false;
    // Appends a seventh parameter to a copy of the valid six.
    QTest::newRow("one too many") << (QJsonArray(good) << 1) << false;
    QTest::newRow("integer with a fraction") << with(0, 1.5) << false;
    // 2^31 is one past the largest 32-bit signed integer.
    QTest::newRow("integer beyond 32 bits") << with(0, 2147483648.0) << false;
    QTest::newRow("integer as text") << with(0, u"7"_s) << false;
    QTest::newRow("string as number") << with(1, 5) << false;
    QTest::newRow("string as null") << with(1, QJsonValue::Null) << false;
    QTest::newRow("record as text") << with(2, u"x"_s) << false;
    QTest::newRow("record as array") << with(2, QJsonArray{1}) << false;
    QTest::newRow("int64 with a fraction") << with(3, 0.5) << false;
    QTest::newRow("double as text") << with(4, u"2.5"_s) << false;
    QTest::newRow("boolean as number") << with(5, 1) << false;
}

void TestRpcServer::parameterChecks()
{
    QFETCH(QJsonArray, params);
    QFETCH(bool, accepted);
    // checkedCalls counts how often the handler ran; a rejected call must leave it unchanged,
    // proving the check happens before the handler.
    const int callsBefore = *m_methods.checkedCalls;
    RawClient client;
    QVERIFY(client.connectTo(m_server->port()));
    QVERIFY(client.sendRequest(42, wireName("Checked"), params));
    const auto answer = client.readMessage();
    QVERIFY(answer);
    QCOMPARE(answer->value(QLatin1String("id")).toInt(), 42);
    if (accepted) {
        QCOMPARE(*m_methods.checkedCalls, callsBefore + 1);
        QVERIFY(answer->contains(QLatin1String("result")));
        return;
    }
    QCOMPARE(errorOf(*answer).value(QLatin1String("code")).toInt(), int(wire::InvalidParams));
    QCOMPARE(*m_methods.checkedCalls, callsBefore);
    // After a parameter error the server is expected to close the connection.
    QVERIFY(client.waitForClosed());
}

void TestRpcServer::handlerExceptionAnswersItsText()
{
    RawClient client;
    QVERIFY(client.connectTo(m_server->port()));
    QVERIFY(client.sendRequest(9, wireName("Fail"), {}));
    const auto answer = client.readMessage();
    QVERIFY(answer);
    QCOMPARE(answer->value(QLatin1String("id")).toInt(), 9);
    QCOMPARE(errorOf(*answer).value(QLatin1String("code")).toInt(), int(wire::ServerError));
    // The message text of the exception the handler threw is sent back as the error message.
    QCOMPARE(errorOf(*answer).value(QLatin1String("message")).toString(), u"Stock 17 is not on sale"_s);
    QVERIFY(client.waitForClosed());
    // A fresh connection still works, so the handler's exception did not stop the server.
    QCOMPARE(RawClient::call(m_server->port(), wireName("EchoString"), {u"still here"_s}).value.toString(),
             u"still here"_s);
}

void TestRpcServer::handlerMissingAnOutValueIsAnError()
{
    try {
        RawClient::call(m_server->port(), wireName("ForgetsOut"), {});
        // Reached only if call returned normally; an error response makes RawClient::call throw
        // wire::RpcError.
        QFAIL("an answer with fewer out values than declared was sent");
    } catch (const wire::RpcError &error) {
        QCOMPARE(error.code(), int(wire::ServerError));
    }
}

void TestRpcServer::slowHandlerDoesNotHoldUpOthers()
{
    // The slow call holds its handler until the quick ones are done; it says when it is inside.
    QSemaphore entered;
    QSemaphore mayReturn;
    // Kept so the shared table can be restored for later tests, since m_server reads the same
    // table.
    const appserver::Handler original = m_methods.table->find(u"Slow"_s)->handler;
    m_methods.table->replaceHandler(u"Slow"_s, [&](const QJsonArray &params) {
        // Signals the test thread that the handler is running, then blocks until the test lets it
        // return.
        entered.release();
        mayReturn.acquire();
        return appserver::MethodResult{params.at(0)};
    });
    const quint16 port = m_server->port();
    // Runs the slow call on another thread with a 10 s timeout so this thread can make quick calls
    // meanwhile.
    QFuture<QJsonValue> slow = QtConcurrent::run([port] {
        return RawClient::call(port, wireName("Slow"), {1500}, 10000).value;
    });
    // Waits up to 5 s until the slow handler is inside, so the quick calls below truly overlap it.
    QVERIFY(entered.tryAcquire(1, 5000));
    for (int i = 0; i < 5; ++i)
        QCOMPARE(RawClient::call(port, wireName("EchoString"), {u"quick"_s}).value.toString(), u"quick"_s);
    // The slow call is still blocked, so the five quick answers did not wait for it.
    QVERIFY(!slow.isFinished());
    mayReturn.release();
    // The replacement returns its first parameter, so 1500 comes back once it is released.
    QCOMPARE(slow.result().toInt(), 1500);
    m_methods.table->replaceHandler(u"Slow"_s, original);
}

void TestRpcServer::manyClientsAtOnce()
{
    constexpr int Clients = 16;
    constexpr int CallsEach = 25;
    const quint16 port = m_server->port();
    // Atomic because all sixteen client threads update the counts at once.
    std::atomic<int> right{0};
    std::atomic<int> wrong{0};
    std::vector<std::thread> clients;
    for (int c = 0; c < Clients; ++c) {
        clients.emplace_back([&, c] {
            for (int i = 0; i < CallsEach; ++i) {
                const QString text = QStringLiteral("client %1 call %2").arg(c).arg(i);
                try {
                    // Each text names its client and call, so an answer delivered to the wrong
                    // caller counts as wrong.
                    const bool ok = RawClient::call(port, wireName("EchoString"), {text}).value.toString() == text;
                    ++(ok ? right : wrong);
                } catch (const std::exception &) {
                    ++wrong;
                }
            }
        });
    }
    for (std::thread &client : clients)
        client.join();
    QCOMPARE(wrong.load(), 0);
    QCOMPARE(right.load(), Clients * CallsEach);
}

void TestRpcServer::connectionsBeyondTheLimitWait()
{
    // A separate server with only two connection slots, so the shared server's state does not
    // interfere.
    RpcServer server(m_methods.table, RpcServer::Options{.idleTimeoutMs = 10000, .maxConnections = 2});
    QVERIFY(server.listen(QHostAddress(QHostAddress::LocalHost)));
    RawClient first;
    RawClient second;
    RawClient third;
    QVERIFY(first.connectTo(server.port()));
    QVERIFY(second.connectTo(server.port()));
    QVERIFY(third.connectTo(server.port())); // the system completes the handshake; the server waits
    QVERIFY(third.sendRequest(1, wireName("EchoString"), {u"third"_s}));
    // No answer within 400 ms shows the third connection is held without being served.
    QVERIFY2(!third.readFrame(400), "a connection beyond the limit was served");
    // Closing the first connection frees one slot, which the waiting third connection should take.
    first.close();
    const auto answer = third.readFrame(3000);
    QVERIFY2(answer, "the waiting connection was not served once a slot freed");
    QCOMPARE(wire::decodeResponse(*answer, 1).value.toString(), u"third"_s);
}

void TestRpcServer::closeEndsIdleConnections()
{
    // A server of its own, since closing the shared one would end it for every later test.
    RpcServer server(m_methods.table, RpcServer::Options{.idleTimeoutMs = 0});
    QVERIFY(server.listen(QHostAddress(QHostAddress::LocalHost)));
    const quint16 port = server.port();
    RawClient idle;
    QVERIFY(idle.connectTo(port));
    QVERIFY(idle.sendRequest(1, wireName("EchoString"), {u"x"_s}));
    // After a full call the connection stays open and idle, the case close() must not wait on.
    QVERIFY(idle.readFrame());
    QElapsedTimer timer;
    timer.start();
    server.close();
    QVERIFY2(timer.elapsed() < 2000, "close() waited for an idle client");
    QVERIFY(idle.waitForClosed(2000));
    RawClient late;
    // Connecting must fail within 1 s once the listening socket is gone.
    QVERIFY2(!late.connectTo(port, 1000), "the port still accepts after close()");
}

QTEST_GUILESS_MAIN(TestRpcServer)
#include "test_rpc_server.moc"
