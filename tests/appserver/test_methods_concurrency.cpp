/*
 * Runs a whole AppServer in-process for each backend row. Sixteen threads, each with its own
 * session, call SepetEkle2 twelve times and call SiparisKaydet after every fourth of those calls.
 * The threads only count outcomes in atomics. Once all threads are joined, the test opens its own
 * Store on the same database and uses SQL to check two things: each added line sits in exactly one
 * of sepet or siparis_satir, and each order's satirsayisi matches its lines.
 */
#include "test_methods_support.h"
#include "test_store_support.h"

#include "appserver/AppServer.h"
#include "appserver/store/Sql.h"
#include "appserver/store/Store.h"

#include <QTest>
#include <atomic>
#include <thread>

using namespace methodtest;
using namespace appserver;

// Sixteen clients at once add lines to two shared carts and send them as orders: every line
// that was added ends up exactly once, in a cart or in an order, and every order is whole.
class MethodsConcurrencyTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void cartsAndOrders_data();
    void cartsAndOrders();
};

void MethodsConcurrencyTest::cartsAndOrders_data()
{
    storetest::addBackendColumn();
    storetest::addBackendRows("sixteen clients");
}

void MethodsConcurrencyTest::cartsAndOrders()
{
    QFETCH(QString, backend);
    AppServerOptions options;
    options.port = 0;
    options.httpPort = 0;
    options.fixture = true;
    options.rpc.maxConnections = 32;
    options.trustNetwork = true; // the clients act for any customer; scoping has tests of its own
    if (backend == u"postgresql") {
        if (storetest::postgresUrl().isEmpty())
            QSKIP("TOLVAR_TEST_PG is not set");
        storetest::emptyPostgres(storetest::postgresUrl());
        options.database = storetest::postgresUrl();
    } else {
        options.database = m_dir.filePath(QStringLiteral("concurrency.db"));
    }
    AppServer server(options);
    server.start();
    const quint16 port = server.port();

    // 16 × 12 gives 192 SepetEkle2 calls, and every one must answer 1. r % 4 == 3 fires at r = 3,
    // 7 and 11, so there are up to 48 SiparisKaydet calls.
    constexpr int clients = 16, rounds = 12;
    std::atomic<int> added{0}, orders{0}, refused{0}, errors{0};
    std::vector<std::thread> threads;
    for (int c = 0; c < clients; ++c) {
        threads.emplace_back([&, c] {
            try {
                // Odd clients share carino 1001 and even ones share 1005, so eight threads contend
                // on each cart while others send that cart as an order.
                const int carino = c % 2 ? 1001 : 1005;
                const QJsonObject rep = session(port, u"TEST-TEMSILCI1", carino);
                const int sirano = rep.value(QStringLiteral("fields")).toObject().value(QStringLiteral("FSirano")).toInt();
                for (int r = 0; r < rounds; ++r) {
                    // Spreads stock numbers over 1..40; for c = 3, r = 5 it is 1 + 41 % 40 = 2.
                    // The quantity cycles 1, 2, 3 with r.
                    const int stokno = 1 + (c * rounds + r) % 40;
                    if (call(port, QStringLiteral("SepetEkle2"), cartLine(rep, carino, stokno, 1 + r % 3, 50, {10}, 0)).value.toInt() == 1)
                        ++added;
                    else
                        ++refused;
                    if (r % 4 == 3) {
                        const bool sent = call(port, QStringLiteral("SiparisKaydet"),
                                               {rep, carino, 1, 1, QStringLiteral("eşzamanlı"), sirano, 1}).value.toBool();
                        orders += sent ? 1 : 0;
                    }
                }
            } catch (const std::exception &error) {
                qWarning("client %d: %s", c, error.what());
                ++errors;
            }
        });
    }
    for (std::thread &t : threads)
        t.join();
    QCOMPARE(errors.load(), 0);
    QCOMPARE(refused.load(), 0);
    QCOMPARE(added.load(), clients * rounds);

    Store store(options.database);
    const QSqlDatabase db = store.database();
    const auto count = [&](const char *sql) { return scalarSql(db, QString::fromLatin1(sql)).toInt(); };
    // Orders from carts; the fixture's history has lines that came from none.
    QCOMPARE(count("SELECT COUNT(*) FROM sepet") + count("SELECT COUNT(*) FROM siparis_satir WHERE sepetsirano IS NOT NULL"),
             added.load());
    // COUNT(DISTINCT) skips NULLs, so equality with the non-null count means no cart line was
    // copied into an order twice.
    QCOMPARE(count("SELECT COUNT(DISTINCT sepetsirano) FROM siparis_satir"),
             count("SELECT COUNT(*) FROM siparis_satir WHERE sepetsirano IS NOT NULL"));
    // A line that was ordered must also have left sepet. Together with the sum check above, this
    // puts each added line in exactly one place.
    QCOMPARE(count("SELECT COUNT(*) FROM sepet WHERE sirano IN (SELECT sepetsirano FROM siparis_satir)"), 0);
    QCOMPARE(count("SELECT COUNT(*) FROM siparis o WHERE EXISTS"
                   " (SELECT 1 FROM siparis_satir l WHERE l.idno = o.idno AND l.sepetsirano IS NOT NULL)"), orders.load());
    // Every order, the fixture's included, must have as many siparis_satir rows as its satirsayisi
    // says.
    QCOMPARE(count("SELECT COUNT(*) FROM siparis o WHERE o.satirsayisi <>"
                   " (SELECT COUNT(*) FROM siparis_satir l WHERE l.idno = o.idno)"), 0);
    // Without at least one confirmed order, the order checks above would hold with nothing
    // ordered.
    QVERIFY(orders.load() > 0);
}

QTEST_GUILESS_MAIN(MethodsConcurrencyTest)
#include "test_methods_concurrency.moc"
