// The account statement and the previous orders of a big customer, end to end through the
// listener beside the store's own query of the same data, on the demo world.
//   bench_history [--db PATH|postgresql://…] [--runs N]
// Seeds a fresh demo database (a temporary SQLite file unless --db names one) and times it, adds
// customer 9001 with 2,000 shipped orders and 5,000 statement lines, serves it with the whole
// application server in this process, and prints p50 and p95 of each side and their ratio.
#include "appserver/AppServer.h"
#include "appserver/demo/DemoWorld.h"
#include "appserver/demo/HistorySeeding.h"
#include "appserver/methods/HistoryPackets.h"
#include "appserver/store/OrderHistory.h"
#include "appserver/store/Sql.h"
#include "appserver/store/Statement.h"
#include "appserver/store/Store.h"
#include "tests/support/RawClient.h"
#include "wire/Rpc.h"

#include "bench/support/Percentile.h"

#include <QJsonDocument>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>

using namespace appserver;

namespace {

constexpr int bigCustomer = 9001;
constexpr int orderCount = 2000;
constexpr int statementLines = 5000;

// 2,000 shipped orders of three lines, each invoiced, and collections up to 5,000 statement lines.
void addBigCustomer(Store &store)
{
    const QSqlDatabase db = store.database();
    WriteTransaction transaction(db);
    seeding::Customer c;
    c.carino = bigCustomer;
    c.carikod = QStringLiteral("120.99.9001");
    c.adi = QStringLiteral("Büyük Oto Yedek Parça A.Ş.");
    c.temsilcino = 1;
    seeding::insertCustomer(db, c);
    seeding::HistoryWriter writer(db);
    const QDate start = QDate::currentDate().addDays(-720);
    for (int n = 0; n < orderCount; ++n) {
        seeding::SeedOrder o;
        o.carino = bigCustomer;
        o.tarih = QDateTime(start.addDays(n * 720 / orderCount), QTime(9, n % 60));
        o.durum = OrderState::Shipped;
        for (int l = 0; l < 3; ++l) {
            seeding::SeedLine line;
            line.stokno = 7 + 50 * ((n * 3 + l) % 1000);
            line.stokadi = QStringLiteral("Parça %1").arg(line.stokno);
            line.miktar = line.teslimedilen = 1 + (n + l) % 5;
            line.birimfiyat = 100 + (n * 7 + l) % 900;
            line.rates = {10, 0, 0, 0};
            o.lines.append(line);
        }
        const int idno = writer.addOrder(o);
        writer.addInvoice(o, idno, o.tarih.date().addDays(1), salesInvoice, 30, QStringLiteral("Temsilci"));
    }
    for (int n = orderCount; n < statementLines; ++n) {
        writer.addCollection(bigCustomer, start.addDays(n * 720 / statementLines), collectionKind,
                             {{QStringLiteral("Havale"), 250.0, {}, QStringLiteral("Banka havalesi"), {}}});
    }
    writer.write();
    transaction.commit();
}

struct Side {
    std::vector<double> ms;
    void time(const std::function<qsizetype()> &work, qsizetype &rows)
    {
        QElapsedTimer t;
        t.start();
        rows = work();
        ms.push_back(t.nsecsElapsed() / 1e6);
    }
};

// The call through the listener and the store's query, in turns, so both see the same machine.
void compare(const char *title, int runs, const std::function<qsizetype()> &rpc, const std::function<qsizetype()> &sql)
{
    Side viaRpc, viaSql;
    qsizetype rpcRows = 0, sqlRows = 0;
    for (int i = -3; i < runs; ++i) { // three warm-up rounds
        viaRpc.time(rpc, rpcRows);
        viaSql.time(sql, sqlRows);
        if (i < 0) {
            viaRpc.ms.clear();
            viaSql.ms.clear();
        }
    }
    const double r50 = percentile(viaRpc.ms, 0.5), s50 = percentile(viaSql.ms, 0.5);
    std::printf("%-34s %6lld rows | rpc %7.1f / %7.1f ms | query %7.1f / %7.1f ms | rpc / query %.2f (p50), %.2f (p95)%s\n",
                title, (long long)rpcRows, r50, percentile(viaRpc.ms, 0.95), s50, percentile(viaSql.ms, 0.95), r50 / s50,
                percentile(viaRpc.ms, 0.95) / percentile(viaSql.ms, 0.95), rpcRows == sqlRows ? "" : "  ROW COUNTS DIFFER");
    std::fflush(stdout);
}

qsizetype rowsOf(quint16 port, const char *method, const QJsonArray &params)
{
    const wire::Response answer = RawClient::call(port, QStringLiteral("TServerMethods1.") + QLatin1String(method), params, 60000);
    return answer.value.toObject().value(QStringLiteral("rows")).toArray().size();
}

double millisecondsPer(int repeats, const std::function<void()> &work)
{
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < repeats; ++i)
        work();
    return t.nsecsElapsed() / 1e6 / repeats;
}

// Where one call's time goes, on one thread: the query, the packet, the answer's text, and the
// client's reading of that text.
template <class Read, class Build>
void breakdown(const char *title, Read read, Build build)
{
    constexpr int repeats = 10;
    const double query = millisecondsPer(repeats, [&] { read(); });
    const auto rows = read();
    const double packet = millisecondsPer(repeats, [&] { build(rows); });
    const wire::JsonText answer = build(rows);
    const QByteArray text = wire::encodeResult(QJsonValue(1), answer);
    const double encode = millisecondsPer(repeats, [&] { wire::encodeResult(QJsonValue(1), answer); });
    const double parse = millisecondsPer(repeats, [&] { QJsonDocument::fromJson(text); });
    std::printf("  %s: query %.1f ms, packet %.1f ms, answer text (%lld bytes) %.1f ms, client parse %.1f ms\n", title,
                query, packet, qlonglong(text.size()), encode, parse);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTemporaryDir dir;
    QString location = dir.filePath(QStringLiteral("bench.db"));
    int runs = 30;
    for (qsizetype i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == u"--db")
            location = args[i + 1];
        else if (args[i] == u"--runs")
            runs = qMax(1, args[i + 1].toInt());
    }
    std::printf("database: %s\n", qPrintable(location));
    {
        Store store(location);
        QElapsedTimer t;
        t.start();
        const bool seeded = seedDemo(store);
        std::printf("Seeding the whole demo world (100,000 items, 400 customers with their order history and"
                    " accounts): %.1f s%s (target <= 30 s)\n", t.elapsed() / 1000.0, seeded ? "" : " (already seeded)");
        if (scalarSql(store.database(), QStringLiteral("SELECT COUNT(*) FROM cari WHERE carino = ?"), {bigCustomer}).toInt() == 0)
            addBigCustomer(store);
    }
    AppServerOptions options;
    options.port = 0;
    options.httpPort = 0;
    options.trustNetwork = true; // measures the methods themselves, for any customer, without registering workstations
    options.database = location;
    AppServer server(options);
    server.start();
    Store store(location);
    const quint16 port = server.port();
    std::printf("\n%d runs each, p50 / p95; one connection per call as the client makes them\n", runs);
    compare("CariEkstreVer, 5,000 lines", runs, [&] { return rowsOf(port, "CariEkstreVer", {bigCustomer}); },
            [&] { return statement(store.database(), bigCustomer).size(); });
    compare("OncekiSiparisler, 2,000 orders", runs, [&] { return rowsOf(port, "OncekiSiparisler", {bigCustomer}); },
            [&] { return previousOrders(store.database(), bigCustomer).size(); });
    compare("OncekiSiparisler, demo dealer 1001", runs, [&] { return rowsOf(port, "OncekiSiparisler", {1001}); },
            [&] { return previousOrders(store.database(), 1001).size(); });
    compare("CariEkstreVer, demo dealer 1001", runs, [&] { return rowsOf(port, "CariEkstreVer", {1001}); },
            [&] { return statement(store.database(), 1001).size(); });
    std::printf("\nOne call's parts on one thread:\n");
    breakdown("CariEkstreVer, 5,000 lines", [&] { return statement(store.database(), bigCustomer); },
              [](const QList<StatementLine> &rows) { return packets::statement(rows); });
    breakdown("OncekiSiparisler, 2,000 orders", [&] { return previousOrders(store.database(), bigCustomer); },
              [](const QList<OrderSummary> &rows) { return packets::previousOrders(rows); });
    return 0;
}
