// Catalogue search, cart reads and demo seeding on the 100,000-item demo world.
//   bench_store [--db PATH|postgresql://…] [--seconds N]
// Seeds a fresh demo database (a temporary SQLite file unless --db names one), serves it with
// the whole application server in this process, and prints the figures.
#include "appserver/AppServer.h"
#include "appserver/demo/DemoWorld.h"
#include "appserver/store/Accounts.h"
#include "appserver/store/Cart.h"
#include "appserver/store/Sql.h"
#include "appserver/store/StockSearch.h"
#include "appserver/store/Store.h"
#include "tests/support/RawClient.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <thread>

using namespace appserver;

namespace {

double percentile(std::vector<double> values, double p)
{
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(p * double(values.size())))];
}

QString oemOf(Store &store, int stokno)
{
    return scalarSql(store.database(), QStringLiteral("SELECT oem1 FROM stok WHERE stokno = ?"), {stokno}).toString();
}

QString barcodeOf(Store &store, int stokno)
{
    return scalarSql(store.database(), QStringLiteral("SELECT barkod FROM stok WHERE stokno = ?"), {stokno}).toString();
}

wire::Response call(quint16 port, const char *method, const QJsonArray &params)
{
    return RawClient::call(port, QStringLiteral("TServerMethods1.") + QLatin1String(method), params, 30000);
}

void benchSearch(Store &store, quint16 port, const QJsonObject &session)
{
    const QString oem = oemOf(store, 777);
    const QList<std::pair<const char *, QString>> queries = {
        {"code fragment", QStringLiteral("KAR-1002")},
        {"code fragment", QStringLiteral("DEV-1500")},
        {"OEM fragment", oem.left(6)},
        {"OEM without separators", QString(oem).remove(u'-').remove(u'.')},
        {"barcode", barcodeOf(store, 99999)},
        {"name word", QStringLiteral("balata")},
        {"name words", QStringLiteral("amortisör ön sol")},
        {"name words", QStringLiteral("radyatör hortumu")},
        {"brand", QStringLiteral("KUZEY RULMAN")},
        {"name and vehicle", QStringLiteral("devirdaim karavel")},
    };
    constexpr int repeats = 30;
    std::printf("\nSearch (%d runs each): end to end through the listener vs the same query on the database\n", repeats);
    std::printf("%-24s %-20s %6s  %9s %9s   %9s %9s\n", "kind", "text", "rows", "rpc p50", "rpc p95", "sql p50", "sql p95");
    std::vector<double> allRpc, upTo500;
    for (const auto &[kind, text] : queries) {
        std::vector<double> rpc, sql;
        qsizetype rows = 0;
        for (int i = 0; i < repeats; ++i) {
            QElapsedTimer t;
            t.start();
            const wire::Response answer = call(port, "StokAraGetirVendrik", {text, session});
            rpc.push_back(t.nsecsElapsed() / 1e6);
            rows = answer.value.toObject().value(QStringLiteral("rows")).toArray().size();
            t.restart();
            searchStock(store, text, 1000);
            sql.push_back(t.nsecsElapsed() / 1e6);
        }
        allRpc.insert(allRpc.end(), rpc.begin(), rpc.end());
        if (rows <= 500)
            upTo500.insert(upTo500.end(), rpc.begin(), rpc.end());
        std::printf("%-24s %-20s %6lld  %7.1fms %7.1fms   %7.1fms %7.1fms\n", kind, qPrintable(text.left(20)),
                    qlonglong(rows), percentile(rpc, 0.5), percentile(rpc, 0.95), percentile(sql, 0.5),
                    percentile(sql, 0.95));
    }
    std::printf("through the listener: all queries p50 %.1f ms, p95 %.1f ms; queries of up to 500 rows p50 %.1f ms,"
                " p95 %.1f ms (target p95 <= 30 ms)\n", percentile(allRpc, 0.5), percentile(allRpc, 0.95),
                percentile(upTo500, 0.5), percentile(upTo500, 0.95));
}

void benchCart(Store &store, quint16 port, double seconds)
{
    const int sirano = scalarSql(store.database(), QStringLiteral("SELECT sirano FROM kullanici WHERE adi = 'bayi0'")).toInt();
    const UserAccount dealer = *findUser(store.database(), sirano);
    clearCart(store, dealer, 1001);
    for (int i = 0; i < 20; ++i)
        addCartLine(store, dealer, {1001, 100 + i * 37, 1.0 + i, 0, {}});
    constexpr int clients = 8;
    std::atomic<long> calls{0}, failures{0};
    std::atomic<bool> running{true};
    std::vector<std::thread> threads;
    QElapsedTimer t;
    t.start();
    for (int c = 0; c < clients; ++c) {
        threads.emplace_back([&] {
            while (running) {
                try {
                    call(port, "SepetVer2", {1001});
                    ++calls;
                } catch (const std::exception &) {
                    ++failures;
                }
            }
        });
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(qint64(seconds * 1000)));
    running = false;
    for (std::thread &thread : threads)
        thread.join();
    std::printf("\nSepetVer2 (20-line cart), new connection per call, %d clients: %.0f calls/s (%ld failed; target >= 2,000/s)\n",
                clients, calls.load() / (t.nsecsElapsed() / 1e9), failures.load());
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments();
    QTemporaryDir dir;
    QString location = dir.filePath(QStringLiteral("bench.db"));
    double seconds = 5;
    for (qsizetype i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == u"--db")
            location = args[i + 1];
        else if (args[i] == u"--seconds")
            seconds = args[i + 1].toDouble();
    }
    std::printf("database: %s, %d cores\n", qPrintable(location), std::thread::hardware_concurrency());
    {
        Store store(location);
        QElapsedTimer t;
        t.start();
        const bool seeded = seedDemo(store);
        std::printf("Seeding the demo world (100,000 items): %.1f s%s (target <= 30 s)\n", t.elapsed() / 1000.0,
                    seeded ? "" : " (already seeded, nothing done)");
        registerWorkstation(store, QStringLiteral("BENCH-PC"), QStringLiteral("bayi0"));
    }
    AppServerOptions options;
    options.port = 0;
    options.httpPort = 0;
    options.database = location;
    options.rpc.maxConnections = 32;
    AppServer server(options);
    server.start();
    Store store(location);
    const QJsonObject session = call(server.port(), "BuyukGetir", {QStringLiteral("BENCH-PC")}).value.toObject();
    benchSearch(store, server.port(), session);
    benchCart(store, server.port(), seconds);
    return 0;
}
