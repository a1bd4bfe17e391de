// A representative's customer search (CariAra) over 10,000 customers.
//   bench_customers [--db PATH|postgresql://…] [--repeats N]
// Seeds a demo world with 10,000 customers (a temporary SQLite file unless --db names one), serves
// it with the whole application server in this process, and prints per query the time end to end
// through the listener beside the store's search (the list with its figures) and the bare SQL of
// the same search on the database.
#include "appserver/AppServer.h"
#include "appserver/demo/DemoWorld.h"
#include "appserver/store/Accounts.h"
#include "appserver/store/Customers.h"
#include "appserver/store/Sql.h"
#include "appserver/store/TextFold.h"
#include "tests/support/RawClient.h"

#include "bench/support/Percentile.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QJsonObject>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

using namespace appserver;

namespace {

// The number of customers asked for from seedDemo and printed with the seeding time.
constexpr int customerCount = 10000;

// Calls BuyukGetir for the machine with a 30 s timeout. The object returned is passed as the first
// argument of each CariAra call.
QJsonObject sessionOf(quint16 port, const QString &machine)
{
    return RawClient::call(port, QStringLiteral("TServerMethods1.BuyukGetir"), {machine}, 30000).value.toObject();
}

// The list query alone, as the store runs it for a type-2 representative, without the figures.
int bareSql(Store &store, const QString &text)
{
    // On SQLite each word becomes an instr test. Other backends use LIKE, with the word escaped
    // and wrapped in %. The words are ANDed after "1 = 1", so the WHERE clause stays valid when
    // searchWords yields no words.
    const bool sqlite = store.backend() == DatabaseKind::SQLite;
    QStringList conditions{QStringLiteral("1 = 1")};
    QVariantList values;
    for (const QString &word : searchWords(text)) {
        conditions << (sqlite ? QStringLiteral("instr(c.arama, ?) > 0") : QStringLiteral("c.arama LIKE ? ESCAPE '\\'"));
        values << (sqlite ? word : QString(u'%' + likeEscaped(word) + u'%'));
    }
    // Limit of 1,000, the same as the one searchCustomers is given below.
    values << 1000;
    QSqlQuery q = runSql(store.database(), QStringLiteral(
        "SELECT c.carino, c.carikod, c.adi, t.adi FROM cari c LEFT JOIN temsilci t ON t.temsilcino = c.temsilcino"
        " WHERE %1 ORDER BY c.adi, c.carino LIMIT ?").arg(conditions.join(QStringLiteral(" AND "))), values);
    // Steps through every row, so fetching the rows is part of the time.
    int rows = 0;
    while (q.next())
        ++rows;
    return rows;
}

// ownOnly chooses both the session sent over RPC and the store scope, representative(1) or
// everyone.
struct Query {
    const char *kind;
    QString text;
    bool ownOnly; // a type-1 representative's search
};

// The contact and the code are read from customer 4321, so those searches match existing rows. The
// surname is the second space-separated word of the contact, folded and in lower case.
QList<Query> queries(Store &store)
{
    const QString contact = scalarSql(store.database(), QStringLiteral("SELECT yetkili FROM cari WHERE carino = 4321")).toString();
    const QString code = scalarSql(store.database(), QStringLiteral("SELECT carikod FROM cari WHERE carino = 4321")).toString();
    return {
        {"customer code", code, false},
        {"code fragment", QStringLiteral("1.543"), false},
        {"contact", contact, false},
        {"surname, folded", foldText(contact.section(u' ', 1)).toLower(), false},
        {"name and city", QStringLiteral("oto istanbul"), false},
        {"city", QStringLiteral("izmir"), false},
        {"two name words", QStringLiteral("fren merkezi"), false},
        {"own customers, word", QStringLiteral("oto"), true},
        {"own customers, code", QStringLiteral("120.05"), true},
    };
}

// Sessions come from the two workstations registered in main: BENCH-T1 for own-customer queries,
// BENCH-T2 for the rest. Each repeat times, in a fixed order, the call through the listener, the
// bare SQL, then the store's search.
void bench(Store &store, quint16 port, int repeats)
{
    const QJsonObject everyone = sessionOf(port, QStringLiteral("BENCH-T2"));
    const QJsonObject own = sessionOf(port, QStringLiteral("BENCH-T1"));
    std::printf("\nCariAra (%d runs each): end to end through the listener vs the bare SQL of the search\n", repeats);
    std::printf("%-22s %-22s %5s  %8s %8s   %8s %8s   %8s %8s\n", "kind", "text", "rows", "rpc p50", "rpc p95",
                "store p50", "store p95", "sql p50", "sql p95");
    std::vector<double> allRpc, allSql;
    for (const Query &query : queries(store)) {
        std::vector<double> rpc, sql, full;
        qsizetype rows = 0;
        for (int i = 0; i < repeats; ++i) {
            QElapsedTimer t;
            t.start();
            const wire::Response answer = RawClient::call(port, QStringLiteral("TServerMethods1.CariAra"),
                                                          {query.ownOnly ? own : everyone, query.text}, 30000);
            rpc.push_back(t.nsecsElapsed() / 1e6);
            // The row count shown is from the last RPC answer of the query.
            rows = answer.value.toObject().value(QStringLiteral("rows")).toArray().size();
            t.restart();
            bareSql(store, query.text);
            sql.push_back(t.nsecsElapsed() / 1e6);
            t.restart();
            searchCustomers(store, query.ownOnly ? CustomerScope::representative(1) : CustomerScope::everyone(), query.text, 1000);
            full.push_back(t.nsecsElapsed() / 1e6);
        }
        std::printf("%-22s %-22s %5lld  %8.2f %8.2f   %8.2f %8.2f   %8.2f %8.2f\n", query.kind,
                    qPrintable(query.text.left(22)), qlonglong(rows), percentile(rpc, 0.5), percentile(rpc, 0.95),
                    percentile(full, 0.5), percentile(full, 0.95), percentile(sql, 0.5), percentile(sql, 0.95));
        // Times from all queries are pooled for the overall p95 and ratio.
        allRpc.insert(allRpc.end(), rpc.begin(), rpc.end());
        allSql.insert(allSql.end(), sql.begin(), sql.end());
    }
    const double rpc95 = percentile(allRpc, 0.95);
    const double sql95 = percentile(allSql, 0.95);
    std::printf("\nAll queries: rpc p95 %.2f ms (target <= 20 ms), bare SQL p95 %.2f ms, ratio %.1f\n", rpc95, sql95,
                rpc95 / sql95);
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTemporaryDir dir;
    QString location = dir.filePath(QStringLiteral("customers.db"));
    int repeats = 40;
    // Options come in pairs. i + 1 < size makes sure a value follows its flag, so a trailing flag
    // with no value is ignored.
    for (qsizetype i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == u"--db")
            location = args[i + 1];
        else if (args[i] == u"--repeats")
            repeats = qMax(1, args[i + 1].toInt());
    }
    std::printf("database: %s\n", qPrintable(location));
    {
        // The block ends this Store before the server opens the same location.
        Store store(location);
        QElapsedTimer t;
        t.start();
        DemoOptions options;
        options.customerCount = customerCount;
        options.stockCount = 5000;
        options.pictureCount = 0;
        // seedDemo returns false when the database is already seeded, which happens with a reused
        // --db.
        const bool seeded = seedDemo(store, options);
        std::printf("Seeding %d customers: %.1f s%s\n", customerCount, t.elapsed() / 1000.0,
                    seeded ? "" : " (already seeded, nothing done)");
        // Ties each machine to a representative, so BuyukGetir can return a session for it.
        registerWorkstation(store, QStringLiteral("BENCH-T1"), QStringLiteral("TEMSILCI1"));
        registerWorkstation(store, QStringLiteral("BENCH-T2"), QStringLiteral("TEMSILCI2"));
    }
    AppServerOptions options;
    options.port = 0;
    options.httpPort = 0;
    options.trustNetwork = true; // measures the methods themselves, for any customer, without registering workstations
    options.database = location;
    AppServer server(options);
    server.start();
    // A second Store on the same location, used for the direct SQL and store timings beside the
    // running server.
    Store store(location);
    bench(store, server.port(), repeats);
    return 0;
}
