/*
 * Runs the RPC server with certificates issued by a test authority and checks what a TLS client
 * makes of them. initTestCase fills one method table and issues three certificate pairs, which the
 * tests look up by key. Each test then starts its own server on a free localhost port with a
 * pair's certificate and key, and connects through tlsConnection. A verified connection must carry
 * an echo call both ways, and a refused one must fail with a verification error. The web host of
 * the same server is also checked over HTTPS.
 */
#include "appserver/rpc/HealthMethods.h"
#include "appserver/rpc/MethodTable.h"
#include "appserver/rpc/RpcServer.h"
#include "appserver/rpc/TlsFiles.h"
#include "server/BaglantiHatasi.h"
#include "server/Connection.h"
#include "tests/support/RawClient.h"
#include "tests/support/TestCertificates.h"
#include "tests/support/TestServer.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Method called for every round trip here; the servers answer it from the table filled in
// initTestCase.
const QString Echo = u"TServerMethods1.EchoString"_s;

// A client connection to localhost:port with TLS on, trusting `authority` (empty: the system's store).
std::unique_ptr<Connection> tlsConnection(quint16 port, const QString &authority)
{
    auto connection = std::make_unique<Connection>();
    connection->setParam(u"HostName"_s, u"localhost"_s);
    connection->setParam(u"Port"_s, QString::number(port));
    connection->setParam(u"TLS"_s, u"1"_s);
    connection->setParam(u"TLSCAFile"_s, authority);
    connection->setConnectTimeout(5000);
    return connection;
}

} // namespace

class TestServerTls : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void handshake_data();
    void handshake();
    void plainRequestToTheTlsPortGetsNoAnswer();
    void webHostSpeaksHttps();

private:
    std::unique_ptr<TestCertificates> m_certificates;
    // One table shared by every server the tests start, filled once in initTestCase.
    std::shared_ptr<appserver::MethodTable> m_methods = std::make_shared<appserver::MethodTable>();
    // Certificate pairs keyed by the names that handshake_data puts in its certificate column.
    QHash<QString, TestCertificates::Pair> m_pairs;
};

void TestServerTls::initTestCase()
{
    appserver::registerHealthMethods(*m_methods);
    m_certificates = std::make_unique<TestCertificates>();
    m_pairs.insert(u"good"_s, m_certificates->issue(u"good"_s, u"localhost"_s));
    // Valid, but issued for other.example, so a client expecting localhost must reject the host
    // name.
    m_pairs.insert(u"other host"_s, m_certificates->issue(u"other"_s, u"other.example"_s));
    // Same host as good but issued already expired, so only the dates can fail verification.
    m_pairs.insert(u"expired"_s, m_certificates->issue(u"expired"_s, u"localhost"_s, true));
}

void TestServerTls::handshake_data()
{
    QTest::addColumn<QString>("certificate");
    QTest::addColumn<bool>("pinAuthority");
    QTest::addColumn<QString>("refusal"); // empty: the call goes through; else a word of the reason

    QTest::newRow("good certificate") << u"good"_s << true << QString();
    QTest::newRow("certificate for another host") << u"other host"_s << true << u"host name"_s;
    QTest::newRow("expired certificate") << u"expired"_s << true << u"expired"_s;
    // Same certificate as the first row, but with no pinned authority the client falls back to the
    // system store, which does not hold the test authority.
    QTest::newRow("issuer not in the system store") << u"good"_s << false << u"untrusted"_s;
}

void TestServerTls::handshake()
{
    QFETCH(QString, certificate);
    QFETCH(bool, pinAuthority);
    QFETCH(QString, refusal);

    const TestCertificates::Pair pair = m_pairs.value(certificate);
    appserver::RpcServer server(m_methods, {.idleTimeoutMs = 5000,
                                            .tls = appserver::serverTlsConfiguration(pair.certificate, pair.key)});
    QVERIFY(server.listen(QHostAddress(QHostAddress::LocalHost)));
    const auto connection = tlsConnection(server.port(), pinAuthority ? m_certificates->authority() : QString());
    try {
        connection->open();
        QVERIFY2(refusal.isEmpty(), "an unverified server was accepted");
        // Non-ASCII text, so the echo also shows that the string comes back unchanged through the
        // encrypted channel.
        QCOMPARE(connection->call(Echo, {u"güvenli"_s}).value().toString(), u"güvenli"_s);
    } catch (const BaglantiHatasi &error) {
        QVERIFY2(!refusal.isEmpty(), error.what());
        // A refusal must be of the verification kind, must contain the reason word in any case,
        // and must leave the connection closed.
        QCOMPARE(error.tur(), BaglantiHatasi::Tur::Dogrulanamadi);
        QVERIFY2(QString::fromUtf8(error.what()).contains(refusal, Qt::CaseInsensitive), error.what());
        QVERIFY(!connection->connected());
    }
}

void TestServerTls::plainRequestToTheTlsPortGetsNoAnswer()
{
    const TestCertificates::Pair pair = m_pairs.value(u"good"_s);
    appserver::RpcServer server(m_methods, {.idleTimeoutMs = 5000,
                                            .tls = appserver::serverTlsConfiguration(pair.certificate, pair.key)});
    QVERIFY(server.listen(QHostAddress(QHostAddress::LocalHost)));
    RawClient plain;
    QVERIFY(plain.connectTo(server.port()));
    QVERIFY(plain.sendRequest(1, Echo, {u"açık"_s}));
    // No frame may come back within the wait, since the port expects a TLS handshake before any
    // request.
    QVERIFY2(!plain.readFrame(1000), "the TLS port answered a plain request");
    // A proper TLS client is still served afterwards, so the plain attempt did not stop the
    // listener.
    const auto connection = tlsConnection(server.port(), m_certificates->authority());
    connection->open();
    QCOMPARE(connection->call(Echo, {u"sonra"_s}).value().toString(), u"sonra"_s);
}

void TestServerTls::webHostSpeaksHttps()
{
    const TestCertificates::Pair pair = m_pairs.value(u"good"_s);
    appserver::RpcServerOptions options;
    options.tls = appserver::serverTlsConfiguration(pair.certificate, pair.key);
    TestServer server(options);
    QSslConfiguration trusted = QSslConfiguration::defaultConfiguration();
    // setCaCertificates replaces the default CA list, so the request trusts only the test
    // authority.
    trusted.setCaCertificates(QSslCertificate::fromPath(m_certificates->authority()));
    QNetworkRequest request(QUrl(u"https://localhost:%1/"_s.arg(server.httpPort())));
    request.setSslConfiguration(trusted);
    QNetworkAccessManager manager;
    // Declared after manager, so the reply is destroyed before the manager that created it.
    std::unique_ptr<QNetworkReply> reply(manager.get(request));
    QSignalSpy finished(reply.get(), &QNetworkReply::finished);
    QVERIFY(finished.wait(10000));
    QCOMPARE(reply->error(), QNetworkReply::NoError);
    // The page content shows that the HTTPS port served data after the handshake, not just
    // accepted it.
    QVERIFY(reply->readAll().contains("<html"));
    // The RPC port of the same server speaks TLS too.
    const auto connection = tlsConnection(server.port(), m_certificates->authority());
    connection->open();
    QCOMPARE(connection->call(Echo, {u"web"_s}).value().toString(), u"web"_s);
}

QTEST_GUILESS_MAIN(TestServerTls)
#include "test_server_tls.moc"
