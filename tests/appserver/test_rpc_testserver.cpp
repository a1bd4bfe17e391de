/*
 * Exercises TestServer, a helper that runs an RPC server for tests: on construction it is
 * listening and has set the host and port environment variables, it lets a declared method's
 * handler be swapped, rejects unknown method names, and its stop ends idle connections promptly
 * and refuses new calls.
 */
#include "tests/support/RawClient.h"
#include "tests/support/TestServer.h"

#include <QElapsedTimer>
#include <QtTest>

using namespace Qt::StringLiterals;

class TestRpcTestServer : public QObject
{
    Q_OBJECT

private slots:
    void pointsTheClientAtItself();
    void replacedHandlerAnswers();
    void replacingAnUnknownMethodFails();
    void stoppedServerRefusesConnections();
};

void TestRpcTestServer::pointsTheClientAtItself()
{
    TestServer server;
    QVERIFY(server.port() != 0);
    QCOMPARE(qgetenv("TOLVAR_SERVER_HOST"), QByteArray("127.0.0.1"));
    QCOMPARE(qgetenv("TOLVAR_SERVER_PORT").toUShort(), server.port());
    const wire::Response echo = RawClient::call(server.port(), u"TServerMethods1.EchoString"_s, {u"x"_s});
    QCOMPARE(echo.value.toString(), u"x"_s);
}

void TestRpcTestServer::replacedHandlerAnswers()
{
    TestServer server;
    server.replaceHandler(u"ReverseString"_s, [](const QJsonArray &params) -> appserver::MethodResult {
        if (params.at(0).toString() == u"fail")
            throw std::runtime_error("Simulated failure");
        // Prefixes the text, so the answer shows that the replacement ran rather than the
        // reversing handler.
        return {QString(u"replaced "_s + params.at(0).toString())};
    });
    const quint16 port = server.port();
    QCOMPARE(RawClient::call(port, u"TServerMethods1.ReverseString"_s, {u"abc"_s}).value.toString(), u"replaced abc"_s);
    // The thrown runtime_error reaches the client as an RPC error response.
    QVERIFY_THROWS_EXCEPTION(wire::RpcError, RawClient::call(port, u"TServerMethods1.ReverseString"_s, {u"fail"_s}));
    // The declared parameters still guard the replacement.
    QVERIFY_THROWS_EXCEPTION(wire::RpcError, RawClient::call(port, u"TServerMethods1.ReverseString"_s, {1}));
}

void TestRpcTestServer::replacingAnUnknownMethodFails()
{
    TestServer server;
    // Replacing a method the table does not declare throws std::invalid_argument.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                             server.replaceHandler(u"NoSuchMethod"_s, [](const QJsonArray &) {
                                 return appserver::MethodResult{};
                             }));
}

void TestRpcTestServer::stoppedServerRefusesConnections()
{
    TestServer server;
    RawClient idle;
    QVERIFY(idle.connectTo(server.port()));
    QElapsedTimer timer;
    timer.start();
    server.stop();
    QVERIFY2(timer.elapsed() < 2000, "stop() waited for an idle client");
    QVERIFY(idle.waitForClosed(2000));
    // With the server stopped, the call fails within its 1 s timeout.
    QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                             RawClient::call(server.port(), u"TServerMethods1.EchoString"_s, {u"x"_s}, 1000));
}

QTEST_GUILESS_MAIN(TestRpcTestServer)
#include "test_rpc_testserver.moc"
