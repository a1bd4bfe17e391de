// Two real tolvar-appserver processes on one PostgreSQL cluster behind HAProxy, configured as
// deployed: sixteen clients fill two shared carts and order from them through the balancer.
#include "scale_out_support.h"
#include "test_methods_support.h"

#include "appserver/store/Sql.h"
#include "appserver/store/Store.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <numeric>
#include <thread>

using namespace scaleout;
using appserver::scalarSql;

namespace {

constexpr int clients = 16, rounds = 12;

// Workstations registered the way an operator does it, and the customer each client fills.
struct Client {
    const char *workstation, *user;
    int carino;
};
constexpr Client representative{"SCALE-TEMSILCI1", "TEMSILCI1", 1005};
constexpr Client dealer{"SCALE-BAYI0", "BAYI0", 1001};

// One call as the client makes it: its own connection, the workstation named in the frame.
wire::Response callAs(quint16 port, const char *workstation, const QString &method, const QJsonArray &params)
{
    RawClient client;
    if (!client.connectTo(port, 5000))
        throw std::runtime_error("No connection to the balancer");
    const QByteArray body = wire::encodeRequest(1, QStringLiteral("TServerMethods1.") + method, params);
    const QByteArray frame = "Content-Length: " + QByteArray::number(body.size()) + "\r\nWorkstation: "
                             + QByteArray(workstation) + "\r\n\r\n" + body;
    if (!client.send(frame))
        throw std::runtime_error("The call could not be sent");
    const std::optional<QByteArray> answer = client.readFrame(20000);
    if (!answer)
        throw std::runtime_error(QString(u"No answer to " + method).toStdString());
    return wire::decodeResponse(*answer, 1);
}

QJsonObject sessionOf(quint16 port, const Client &who)
{
    QJsonObject record = callAs(port, who.workstation, QStringLiteral("BuyukGetir"), {QString::fromLatin1(who.workstation)})
                             .value.toObject();
    QJsonObject fields = record.value(QStringLiteral("fields")).toObject();
    if (fields.isEmpty())
        throw std::runtime_error("The servers do not know the workstation");
    fields.insert(QStringLiteral("FCARINO"), who.carino);
    record.insert(QStringLiteral("fields"), fields);
    return record;
}

// Deletes the newest line of the client's cart, which another client may be ordering or deleting
// at that moment; 1 when this delete removed it.
int deleteNewestLine(quint16 port, const Client &who, const QJsonObject &session)
{
    const methodtest::Packet cart(callAs(port, who.workstation, QStringLiteral("SepetVer2"), {who.carino}).value);
    if (cart.rowCount() == 0)
        return 0;
    const int sirano = cart.cell(cart.rowCount() - 1, QStringLiteral("SIRANO")).toInt();
    return callAs(port, who.workstation, QStringLiteral("SepetSatirSil"), {session, sirano, QStringLiteral("fazla")})
        .value.toInt();
}

bool run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(program, arguments);
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// Waits until HAProxy's own health checks pass for every instance in both backends.
bool allChecksPass(const QString &statsSocket, int instances)
{
    QDeadlineTimer deadline(20000);
    while (!deadline.hasExpired()) {
        int passing = 0;
        for (const auto &row : haproxyStats(statsSocket))
            passing += row.value(QStringLiteral("status")) == u"UP" && row.value(QStringLiteral("check_status")) == u"L7OK";
        if (passing == 2 * instances)
            return true;
        QTest::qWait(200);
    }
    for (const auto &row : haproxyStats(statsSocket))
        qWarning("%s/%s: %s %s", qPrintable(row.value(QStringLiteral("pxname"))), qPrintable(row.value(QStringLiteral("svname"))),
                 qPrintable(row.value(QStringLiteral("status"))), qPrintable(row.value(QStringLiteral("check_status"))));
    return false;
}

// The status code of a GET / through `port`; 0 without an answer.
int httpStatus(quint16 port)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    if (!socket.waitForConnected(5000))
        return 0;
    socket.write("GET / HTTP/1.0\r\nHost: localhost\r\n\r\n");
    return socket.waitForReadyRead(5000) ? socket.readLine().split(' ').value(1).toInt() : 0;
}

// What the clients saw: lines added or refused, orders sent, lines a delete reported, failed calls.
struct Tally {
    std::atomic<int> added{0}, refused{0}, orders{0}, deleted{0}, errors{0};
};

// Sixteen clients, half a representative and half a dealer, each on its customer's shared cart:
// they add lines, delete the newest line now and then, clear the cart once and send orders.
void runClients(quint16 port, Tally &tally)
{
    std::vector<std::thread> threads;
    for (int c = 0; c < clients; ++c) {
        threads.emplace_back([&, c] {
            try {
                const Client &who = c % 2 ? dealer : representative;
                const QJsonObject rep = sessionOf(port, who);
                const int sirano = rep.value(QStringLiteral("fields")).toObject().value(QStringLiteral("FSirano")).toInt();
                for (int r = 0; r < rounds; ++r) {
                    // Each line's quantity is its own, so the lines can be told apart wherever they end up.
                    const int quantity = c * rounds + r + 1;
                    const QJsonArray line = methodtest::cartLine(rep, who.carino, 1 + quantity % 40, quantity, 50, {10}, 0);
                    (callAs(port, who.workstation, QStringLiteral("SepetEkle2"), line).value.toInt() == 1 ? tally.added
                                                                                                         : tally.refused)++;
                    if (r % 4 == 1)
                        tally.deleted += deleteNewestLine(port, who, rep);
                    if (r == 6 && c < 2)
                        tally.deleted += callAs(port, who.workstation, QStringLiteral("SepetHepsiniSil"), {rep}).value.toInt();
                    if (r % 4 == 3)
                        tally.orders += callAs(port, who.workstation, QStringLiteral("SiparisKaydet"),
                                               {rep, who.carino, 1, 1, QStringLiteral("iki sunucu"), sirano, 1})
                                            .value.toBool();
                }
            } catch (const std::exception &error) {
                qWarning("client %d: %s", c, error.what());
                ++tally.errors;
            }
        });
    }
    for (std::thread &t : threads)
        t.join();
}

} // namespace

class ScaleOutTest : public QObject
{
    Q_OBJECT

private slots:
    void twoServersBehindHaproxy();
    void cleanup();

private:
    void startServers();
    void startBalancer(const QString &haproxy);
    void checkDatabase(const Tally &tally);

    QString m_sourceDir = qEnvironmentVariable("TOLVAR_TEST_SOURCE_DIR", QStringLiteral(TOLVAR_SOURCE_DIR));
    std::unique_ptr<ThrowawayPostgres> m_cluster;
    std::unique_ptr<Children> m_children;
    QTemporaryDir m_dir;
    QList<Instance> m_instances;
    quint16 m_rpcPort = 0, m_webPort = 0;
    QString m_statsSocket = m_dir.filePath(QStringLiteral("stats.sock"));
    // Where the database stood before the clients: the seeded orders and deletion records, the
    // items' open sales orders.
    int m_lastOrder = 0, m_lastRemoval = 0;
    double m_openOrders = 0;
};

void ScaleOutTest::cleanup()
{
    m_children.reset();
    m_cluster.reset();
}

// Both start at once on the empty database, so they meet over its schema and its seeding; then
// the clients' workstations are registered the way an operator does it.
void ScaleOutTest::startServers()
{
    const QString appserver = QStringLiteral(TOLVAR_APPSERVER);
    const QString url = m_cluster->url();
    QList<QProcess *> servers;
    for (int i = 0; i < 2; ++i)
        servers.append(&m_children->start(appserver, {QStringLiteral("--db"), url, QStringLiteral("--fixture"),
                                                      QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--http-port"),
                                                      QStringLiteral("0"), QStringLiteral("--max-connections"), QStringLiteral("32")}));
    for (QProcess *server : std::as_const(servers)) {
        const std::optional<Instance> instance = waitUntilListening(*server, 60000);
        QVERIFY2(instance, "A server did not start");
        m_instances.append(*instance);
    }
    for (const Client &who : {representative, dealer})
        QVERIFY(run(appserver, {QStringLiteral("--db"), url, QStringLiteral("--add-workstation"),
                                QString::fromLatin1(who.workstation), QStringLiteral("--user"), QString::fromLatin1(who.user)}));
}

void ScaleOutTest::startBalancer(const QString &haproxy)
{
    QFile deployed(m_sourceDir + QStringLiteral("/deploy/haproxy.cfg"));
    QVERIFY(deployed.open(QIODevice::ReadOnly));
    m_rpcPort = freePort();
    m_webPort = freePort();
    const Rendered config = renderHaproxy(QString::fromUtf8(deployed.readAll()), m_rpcPort, m_webPort, m_instances, m_statsSocket);
    QCOMPARE(config.unplaced, 0);
    QFile configFile(m_dir.filePath(QStringLiteral("haproxy.cfg")));
    QVERIFY(configFile.open(QIODevice::WriteOnly) && configFile.write(config.text.toUtf8()) > 0);
    configFile.close();
    m_children->start(haproxy, {QStringLiteral("-db"), QStringLiteral("-f"), configFile.fileName()});
    QVERIFY2(allChecksPass(m_statsSocket, int(m_instances.size())), "HAProxy's health checks do not pass");
    QCOMPARE(httpStatus(m_webPort), 200);
}

void ScaleOutTest::checkDatabase(const Tally &tally)
{
    appserver::Store store(m_cluster->url());
    const QSqlDatabase db = store.database();
    const auto number = [&](const QString &sql) { return scalarSql(db, sql, {}, 0).toDouble(); };

    // Every line once, in its cart, in an order or recorded as deleted: the quantities are 1 to 192,
    // each exactly once; and a record for each line a delete reported.
    QSqlQuery lines = appserver::runSql(db, QStringLiteral(
        "SELECT miktar FROM sepet UNION ALL SELECT miktar FROM siparis_satir WHERE idno > ?"
        " UNION ALL SELECT miktar FROM sepet_silme WHERE kayitno > ? ORDER BY 1"), {m_lastOrder, m_lastRemoval});
    QList<int> quantities;
    while (lines.next())
        quantities.append(lines.value(0).toInt());
    QList<int> expected(clients * rounds);
    std::iota(expected.begin(), expected.end(), 1);
    QCOMPARE(quantities, expected);
    QCOMPARE(int(number(QStringLiteral("SELECT COUNT(*) FROM sepet_silme WHERE kayitno > %1").arg(m_lastRemoval))),
             tally.deleted.load());

    // Each sent order got a number of its own after the seeded ones, and is whole.
    QCOMPARE(int(number(QStringLiteral("SELECT COUNT(DISTINCT idno) FROM siparis WHERE idno > %1").arg(m_lastOrder))),
             tally.orders.load());
    QCOMPARE(number(QStringLiteral("SELECT COUNT(*) FROM siparis o WHERE idno > %1 AND (satirsayisi <>"
                                   " (SELECT COUNT(*) FROM siparis_satir l WHERE l.idno = o.idno) OR ABS(toplam -"
                                   " (SELECT SUM(nettutar + vergitutari) FROM siparis_satir l WHERE l.idno = o.idno)) > 0.01)")
                        .arg(m_lastOrder)),
             0.0);
    // The items' open sales orders grew by exactly what was ordered.
    QCOMPARE(number(QStringLiteral("SELECT SUM(alinansiparis) FROM stok")) - m_openOrders,
             number(QStringLiteral("SELECT COALESCE(SUM(miktar), 0) FROM siparis_satir WHERE idno > %1").arg(m_lastOrder)));
    // Through the balancer, each cart shows what the database holds.
    for (const Client &who : {representative, dealer}) {
        const methodtest::Packet cart(callAs(m_rpcPort, who.workstation, QStringLiteral("SepetVer2"), {who.carino}).value);
        QCOMPARE(cart.rowCount(), int(number(QStringLiteral("SELECT COUNT(*) FROM sepet WHERE carino = %1").arg(who.carino))));
    }
}

void ScaleOutTest::twoServersBehindHaproxy()
{
    QString haproxy = QStandardPaths::findExecutable(QStringLiteral("haproxy"));
    if (haproxy.isEmpty())
        haproxy = QStandardPaths::findExecutable(QStringLiteral("haproxy"), {QStringLiteral("/usr/sbin")});
    if (haproxy.isEmpty())
        QSKIP("haproxy is not installed");
    QString failure;
    m_cluster = ThrowawayPostgres::start(m_sourceDir, &failure);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    if (!m_cluster)
        QSKIP("No PostgreSQL server to start a throwaway cluster with");
    m_children = std::make_unique<Children>();
    startServers();
    if (QTest::currentTestFailed())
        return;
    startBalancer(haproxy);
    if (QTest::currentTestFailed())
        return;

    {
        appserver::Store store(m_cluster->url());
        const QSqlDatabase db = store.database();
        m_lastOrder = scalarSql(db, QStringLiteral("SELECT COALESCE(MAX(idno), 0) FROM siparis")).toInt();
        m_lastRemoval = scalarSql(db, QStringLiteral("SELECT COALESCE(MAX(kayitno), 0) FROM sepet_silme")).toInt();
        m_openOrders = scalarSql(db, QStringLiteral("SELECT SUM(alinansiparis) FROM stok")).toDouble();
    }
    Tally tally;
    runClients(m_rpcPort, tally);
    QCOMPARE(tally.errors.load(), 0);
    QCOMPARE(tally.refused.load(), 0);
    QCOMPARE(tally.added.load(), clients * rounds);
    QVERIFY(tally.orders.load() > 0);
    checkDatabase(tally);
    if (QTest::currentTestFailed())
        return;
    // Both instances took calls.
    for (const auto &row : haproxyStats(m_statsSocket)) {
        if (row.value(QStringLiteral("pxname")) == u"tolvar_rpc_servers" && row.value(QStringLiteral("svname")).startsWith(u"app"))
            QVERIFY2(row.value(QStringLiteral("stot")).toInt() > 0, qPrintable(row.value(QStringLiteral("svname"))));
    }
}

QTEST_GUILESS_MAIN(ScaleOutTest)
#include "test_scale_out.moc"
