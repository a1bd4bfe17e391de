/*
 * Seeds the fixture into a SQLite file, then four times starts the appserver executable on it. In
 * each round one client thread loops over three SepetEkle2 calls and a SiparisKaydet, and the
 * process is killed after a delay that grows each round. Orders the client saw confirmed are
 * summed across rounds. At the end the file is reopened to check its integrity, that the count of
 * cart-sourced orders is within one per round of that sum, and that each order's line count and
 * total match its lines.
 */
#include "test_methods_support.h"

#include "appserver/demo/Fixture.h"
#include "appserver/store/Pricing.h"
#include "appserver/store/Sql.h"
#include "appserver/store/Store.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <thread>

using namespace methodtest;
using namespace appserver;

// The server process is killed (SIGKILL) while clients send orders, then started again on the
// same database: every order is whole, no ordered line is still in a cart, and no order that
// was confirmed is missing.
class MethodsCrashTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    quint16 startServer(QProcess &process);

private slots:
    void killedDuringOrders();
};

// Returns the RPC port the process prints on stdout. It returns 0 when the process fails to start
// within 5 s, or stops writing for 10 s before the line appears. Output is accumulated because the
// announcement may arrive split across reads.
quint16 MethodsCrashTest::startServer(QProcess &process)
{
    process.start(QStringLiteral(TOLVAR_APPSERVER),
                  {QStringLiteral("--db"), m_dir.filePath(QStringLiteral("crash.db")), QStringLiteral("--port"),
                   QStringLiteral("0"), QStringLiteral("--http-port"), QStringLiteral("0"),
                   QStringLiteral("--trust-network")});
    if (!process.waitForStarted(5000))
        return 0;
    const QRegularExpression announced(QStringLiteral("RPC on port (\\d+)"));
    QByteArray output;
    while (process.waitForReadyRead(10000)) {
        output += process.readAllStandardOutput();
        const auto match = announced.match(QString::fromUtf8(output));
        if (match.hasMatch())
            return quint16(match.captured(1).toUInt());
    }
    return 0;
}

void MethodsCrashTest::killedDuringOrders()
{
    {
        // The Store goes out of scope before any server opens the same file.
        Store store(m_dir.filePath(QStringLiteral("crash.db")));
        seedFixture(store);
    }
    int confirmed = 0;
    constexpr int rounds = 4;
    for (int round = 0; round < rounds; ++round) {
        QProcess process;
        const quint16 port = startServer(process);
        QVERIFY2(port != 0, process.readAllStandardError().constData());
        std::atomic<bool> running{true};
        std::atomic<int> sent{0};
        std::thread client([&] {
            try {
                const QJsonObject dealer = session(port, fixture::dealer0.machineId);
                const int sirano = dealer.value(QStringLiteral("fields")).toObject().value(QStringLiteral("FSirano")).toInt();
                for (int n = 0; running; ++n) {
                    for (int line = 0; line < 3; ++line)
                        call(port, QStringLiteral("SepetEkle2"), cartLine(dealer, 1001, 1 + (n + line) % 40, 1 + line, 0, {}, 0));
                    if (call(port, QStringLiteral("SiparisKaydet"), {dealer, 1001, 1, 1, QString(), sirano, 1}).value.toBool())
                        ++sent;
                }
            } catch (const std::exception &) {
                // The server went away mid-call: what that call did is checked below.
            }
        });
        // Kills after 400, 650, 900 and 1150 ms, so each round stops the server at a different
        // point of the client's loop.
        QTest::qWait(400 + round * 250);
        process.kill();
        process.waitForFinished(5000);
        // Cleared only after the kill, so the client is still looping when the server dies. It
        // leaves either through the catch or at the loop's next check.
        running = false;
        client.join();
        confirmed += sent;
    }

    Store store(m_dir.filePath(QStringLiteral("crash.db")));
    const QSqlDatabase db = store.database();
    QCOMPARE(scalarSql(db, QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
    // Orders from carts; the fixture's history has lines that came from none.
    const int orders = scalarSql(db, QStringLiteral("SELECT COUNT(DISTINCT idno) FROM siparis_satir"
                                                    " WHERE sepetsirano IS NOT NULL")).toInt();
    // Only one call is in flight per round, so each kill can leave at most one stored order whose
    // confirmation never reached the client. With confirmed = 10 over four rounds, 10 to 14 orders
    // pass.
    QVERIFY2(orders >= confirmed && orders <= confirmed + rounds,
             qPrintable(QStringLiteral("%1 orders, %2 confirmed").arg(orders).arg(confirmed)));
    QVERIFY(confirmed > 0);
    QSqlQuery q = runSql(db, QStringLiteral(
        "SELECT o.idno, o.satirsayisi, o.toplam, COUNT(l.sirano), COALESCE(SUM(l.nettutar + l.vergitutari), 0)"
        " FROM siparis o LEFT JOIN siparis_satir l ON l.idno = o.idno GROUP BY o.idno, o.satirsayisi, o.toplam"));
    while (q.next()) {
        QCOMPARE(q.value(3).toInt(), q.value(1).toInt());
        // The stored toplam must equal the sum of nettutar + vergitutari after roundMoney.
        QCOMPARE(roundMoney(q.value(4).toDouble()), q.value(2).toDouble());
    }
    QCOMPARE(scalarSql(db, QStringLiteral("SELECT COUNT(*) FROM sepet WHERE sirano IN"
                                          " (SELECT sepetsirano FROM siparis_satir)")).toInt(), 0);
}

QTEST_GUILESS_MAIN(MethodsCrashTest)
#include "test_methods_crash.moc"
