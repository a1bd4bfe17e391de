// Catalogue search, cart reads and demo seeding on the 100,000-item demo world.
//   bench_store [--db PATH|postgresql://…] [--seconds N] [--rounds N] [--cart-only]
// Seeds a fresh demo database (a temporary SQLite file unless --db names one), serves it with
// the whole application server in this process, and prints the figures.
#include "appserver/AppServer.h"
#include "appserver/methods/Packets.h"
#include "appserver/demo/DemoWorld.h"
#include "appserver/store/Accounts.h"
#include "appserver/store/Cart.h"
#include "appserver/store/Sql.h"
#include "appserver/store/StockSearch.h"
#include "appserver/store/Store.h"
#include "tests/support/RawClient.h"
#include "bench/rpc/CallLoad.h"
#include "wire/Rpc.h"

#include "bench/support/Percentile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <thread>

using namespace appserver;

namespace {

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
    // Each call goes through RawClient with TServerMethods1. put in front of the method name, and
    // 30000 is passed as its last argument.
    return RawClient::call(port, QStringLiteral("TServerMethods1.") + QLatin1String(method), params, 30000);
}

void benchSearch(Store &store, quint16 port, const QJsonObject &session)
{
    // The OEM and barcode texts are read from the seeded rows of items 777 and 99999, so those
    // queries search for values that exist in this database.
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
            // Every search sends the same session object, which main fetched once with BuyukGetir.
            const wire::Response answer = call(port, "StokAraGetirVendrik", {text, session});
            rpc.push_back(t.nsecsElapsed() / 1e6);
            // rows keeps the count from the last repeat only. An answer with no rows array counts
            // as 0, because Qt turns the missing values into an empty object and an empty array.
            rows = answer.value.toObject().value(QStringLiteral("rows")).toArray().size();
            t.restart();
            // The database side calls searchStock in this process, with 1000 as its last argument,
            // and leaves out the listener, the encoding and the socket.
            searchStock(store, text, 1000);
            sql.push_back(t.nsecsElapsed() / 1e6);
        }
        allRpc.insert(allRpc.end(), rpc.begin(), rpc.end());
        // A query joins the up-to-500 pool on the row count of its last answer, and all 30 of its
        // times go in together.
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

constexpr int cartCustomer = 1001;
constexpr int cartLineCount = 20;

// A fresh cart of cartLineCount lines for the demo dealer.
void fillCart(Store &store)
{
    // The dealer's sirano is found by its name, compared in upper case, and the full account is
    // then loaded by that number.
    const int sirano = scalarSql(store.database(), QStringLiteral("SELECT sirano FROM kullanici WHERE UPPER(adi) = 'BAYI0'")).toInt();
    const std::optional<UserAccount> dealer = findUser(store.database(), sirano);
    if (!dealer)
        throw std::runtime_error("The demo world has no dealer BAYI0");
    // Clearing first keeps the cart at exactly cartLineCount lines even when --db names a database
    // that already holds a cart for this customer. benchCart counts any other size as a failure.
    clearCart(store, *dealer, cartCustomer);
    for (int i = 0; i < cartLineCount; ++i)
        addCartLine(store, *dealer, {cartCustomer, 100 + i * 37, 1.0 + i, 0, {}});
}

template <class Work>
double microsecondsPer(int repeats, Work &&work)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < repeats; ++i)
        work(i);
    // The result is the average per repeat in microseconds: for example, 6,000,000 ns over 300
    // repeats gives 20 us.
    return timer.nsecsElapsed() / 1e3 / repeats;
}

// Where one SepetVer2 call's server time goes, on one thread: reading the cart, building the
// packet, writing the answer.
void cartBreakdown(Store &store)
{
    constexpr int repeats = 300;
    const QSqlDatabase db = store.database();
    // Each stage is timed on its own. The read repeats the query each time, while building and
    // encoding reuse the lines and packet produced once below.
    const double read = microsecondsPer(repeats, [&](int) { cartLines(db, cartCustomer); });
    const QList<CartLine> lines = cartLines(db, cartCustomer);
    const double build = microsecondsPer(repeats, [&](int) { packets::cart(lines); });
    const wire::JsonText packet = packets::cart(lines);
    // The size is taken once with id 1. The timed runs pass the loop index as the id, which
    // changes only the id's digits in the output.
    const qsizetype bytes = wire::encodeResult(QJsonValue(1), packet).size();
    const double encode = microsecondsPer(repeats, [&](int i) { wire::encodeResult(QJsonValue(i), packet); });
    std::printf("\nSepetVer2 (%d lines) on one thread: read the cart %.0f us, build the packet %.0f us, "
                "encode the answer (%lld bytes) %.0f us\n",
                cartLineCount, read, build, qlonglong(bytes), encode);
}

// SepetVer2 beside EchoString, the bare round trip through the same listener, both with a new
// connection per call as the client makes them.
void benchCart(quint16 port, double seconds, int rounds)
{
    const QString prefix = QString::fromUtf16(wire::MethodPrefix);
    const QString text = QStringLiteral("hello");
    auto echo = [&](qint64 id) {
        const std::optional<QJsonValue> value = oneShotRpc(port, id, prefix + u"EchoString", {text});
        return value && value->toString() == text;
    };
    // A cart call counts as right only when its rows array has exactly cartLineCount entries.
    auto cart = [&](qint64 id) {
        const std::optional<QJsonValue> value = oneShotRpc(port, id, prefix + u"SepetVer2", {cartCustomer});
        return value && value->toObject().value(u"rows").toArray().size() == cartLineCount;
    };
    constexpr int clients = 8;
    // Echo is first and cart second, so the printed percentage is the cart rate over the echo
    // rate.
    const SideBySide run = measureInTurns(clients, seconds, rounds, echo, cart);
    std::printf("New connection per call, %d clients, median of %d runs of %.1f s each, taken in turns:\n"
                "  EchoString            %6.0f calls/s\n"
                "  SepetVer2 (%d lines)   %6.0f calls/s (%.0f%% of EchoString; target >= 2,000/s)\n",
                clients, rounds, seconds, run.first, cartLineCount, run.second, 100 * run.second / run.first);
    if (run.failures > 0)
        std::printf("  failed calls: %ld\n", run.failures);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments();
    QTemporaryDir dir;
    QString location = dir.filePath(QStringLiteral("bench.db"));
    double seconds = 2;
    int rounds = 3;
    // Each option takes the next argument as its value, so i + 1 < size stops a trailing option
    // with no value from reading past the end. Any other argument is skipped.
    for (qsizetype i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == u"--db")
            location = args[i + 1];
        else if (args[i] == u"--seconds")
            seconds = args[i + 1].toDouble();
        else if (args[i] == u"--rounds")
            rounds = qMax(1, args[i + 1].toInt());
    }
    // --cart-only takes no value, so it is looked for across the whole list rather than in the
    // loop above.
    const bool cartOnly = args.contains(QStringLiteral("--cart-only"));
    std::printf("database: %s, %d cores\n", qPrintable(location), std::thread::hardware_concurrency());
    {
        Store store(location);
        QElapsedTimer t;
        t.start();
        // seedDemo returns false when the database was already seeded, and the message then says
        // that nothing was done.
        const bool seeded = seedDemo(store);
        std::printf("Seeding the demo world (100,000 items): %.1f s%s (target <= 30 s)\n", t.elapsed() / 1000.0,
                    seeded ? "" : " (already seeded, nothing done)");
        // Registers BENCH-PC for the dealer BAYI0. This is the workstation name that main passes
        // to BuyukGetir below.
        registerWorkstation(store, QStringLiteral("BENCH-PC"), QStringLiteral("BAYI0"));
    }
    AppServerOptions options;
    // Port 0 lets the system pick free ports, and server.port() reports the one in use.
    options.port = 0;
    options.httpPort = 0;
    options.trustNetwork = true; // measures the methods themselves, for any customer, without registering workstations
    options.database = location;
    options.rpc.maxConnections = 32;
    AppServer server(options);
    server.start();
    // A second Store on the same location serves the direct SQL timings and the filling of the
    // cart, alongside the server's own access.
    Store store(location);
    const QJsonObject session = call(server.port(), "BuyukGetir", {QStringLiteral("BENCH-PC")}).value.toObject();
    if (!cartOnly)
        benchSearch(store, server.port(), session);
    // The cart is filled even with --cart-only, because both the breakdown and the load run expect
    // cartLineCount lines.
    fillCart(store);
    cartBreakdown(store);
    benchCart(server.port(), seconds, rounds);
    return 0;
}
