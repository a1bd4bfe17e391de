#include "server/Connection.h"
#include "tests/support/TestServer.h"

#include <QTest>

using namespace Qt::StringLiterals;

// The client's side of server access against the real application server, in-process.
class TestAgainstServer : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestServer> server;

private slots:
    void init()
    {
        server = std::make_unique<TestServer>();
    }

    void cleanup()
    {
        server.reset();
    }

    void callsFollowEachOtherOnOneConnection()
    {
        Connection bagc; // host and port come from the environment the test server set
        bagc.open();
        QCOMPARE(bagc.call(u"TServerMethods1.EchoString"_s, {u"Merhaba"_s}).value.toString(), u"Merhaba"_s);
        QCOMPARE(bagc.call(u"TServerMethods1.ReverseString"_s, {u"çağ"_s}).value.toString(), u"ğaç"_s);
        QCOMPARE(bagc.call(u"TServerMethods1.EchoString"_s, {u""_s}).value.toString(), QString());
    }

    void serverErrorsArriveWithTheirCode_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QJsonArray>("params");
        QTest::addColumn<int>("code");
        QTest::newRow("unknown method") << u"TServerMethods1.Yok"_s << QJsonArray{} << int(wire::MethodNotFound);
        QTest::newRow("wrong parameter type") << u"TServerMethods1.EchoString"_s << QJsonArray{5}
                                              << int(wire::InvalidParams);
    }

    void serverErrorsArriveWithTheirCode()
    {
        QFETCH(QString, method);
        QFETCH(QJsonArray, params);
        QFETCH(int, code);
        Connection bagc;
        bagc.open();
        try {
            bagc.call(method, params);
            QFAIL("the call succeeded");
        } catch (const wire::RpcError &e) {
            QCOMPARE(e.code(), code);
        }
    }
};

QTEST_GUILESS_MAIN(TestAgainstServer)
#include "test_against_server.moc"
