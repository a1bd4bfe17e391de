// Resolving pasted order lists of 100, 1,000 and 10,000 codes against the 100,000-item demo
// catalogue through the real server: the batch method beside the code-by-code fallback a server
// without it gets. Then 1,000 found lines added to the cart. Prints the medians in milliseconds.
//
//   bench_quick_order [--db path] [--runs n]
#include "appserver/AppServer.h"
#include "appserver/rpc/MethodTable.h"
#include "appserver/demo/DemoWorld.h"
#include "appserver/store/Accounts.h"
#include "appserver/store/Sql.h"
#include "appserver/store/Store.h"
#include "cart/KodCozucu.h"
#include "cart/SepeteAktar.h"
#include "cart/SiparisListesi.h"
#include "model/TSonucBilgisi.h"
#include "platform/Identity.h"
#include "server/Connection.h"
#include "server/OptionalMethods.h"
#include "server/TServerMethods1Client.h"
#include "tests/support/ScriptedPresenter.h"
#include "wire/Rpc.h"

#include "bench/support/Percentile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>

using namespace appserver;

namespace {

// A list as dealers paste it: codes of every kind, some typed loosely, 5 % unknown, with counts.
QString pastedList(Store &store, int lines, quint32 seed)
{
    // Seeding with the line count gives each size the same list on every run and on both
    // resolution paths.
    QRandomGenerator random(seed);
    // The pool holds the first max(2 × lines, 20000) items by stokno: 20000 for 100 or 10,000
    // lines.
    QSqlQuery q = runSql(store.database(), QStringLiteral("SELECT stokkodu, barkod, oem1, ureticikodu FROM stok"
                                                          " ORDER BY stokno LIMIT ?"),
                         {qMax(lines * 2, 20000)});
    QList<QStringList> items;
    while (q.next())
        items.append({q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString()});
    QString text;
    for (int i = 0; i < lines; ++i) {
        const QStringList &item = items[random.bounded(int(items.size()))];
        // 5 in 100 lines get a code no item has, YOK-i; the rest take one of the four code columns
        // at random.
        QString code = random.bounded(100) < 5 ? QStringLiteral("YOK-%1").arg(i) : item[random.bounded(4)];
        // One line in four is lower-cased, with dashes turned into spaces.
        if (random.bounded(4) == 0)
            code = code.toLower().replace(u'-', u' ');
        // Each line is the code, a tab and a count from 1 to 5.
        text += code + u'\t' + QString::number(1 + random.bounded(5)) + u'\n';
    }
    return text;
}

// Times runs calls of run and returns their median through percentile at 0.5.
double medianMs(int runs, const std::function<void()> &run)
{
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        run();
        ms.push_back(t.nsecsElapsed() / 1e6);
    }
    return percentile(ms, 0.5);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    PresenterScope scope(std::make_shared<ScriptedPresenter>());
    QTemporaryDir dir;
    QString location = dir.filePath(QStringLiteral("demo.db"));
    int runs = 3;
    const QStringList args = app.arguments();
    // A flag takes the following argument, so a flag given last is ignored.
    for (qsizetype i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == u"--db")
            location = args[i + 1];
        else if (args[i] == u"--runs")
            runs = qMax(1, args[i + 1].toInt());
    }
    // The dealer signs in from this machine, as the program does, so every call passes the server's
    // checks for its own customer.
    const QString machine = BilgisayarIdAl();
    {
        Store store(location);
        QElapsedTimer t;
        t.start();
        DemoOptions options;
        options.pictureCount = 0;
        // The seeding time is printed only when seedDemo returns true.
        if (seedDemo(store, options))
            std::printf("demo world (100,000 items) seeded in %.1f s\n", t.elapsed() / 1000.0);
        // This Store is scoped so that it is closed before the server opens the same database.
        registerWorkstation(store, machine, QStringLiteral("BAYI0"));
    }
    AppServerOptions options;
    options.port = 0;
    options.httpPort = 0;
    options.database = location;
    AppServer server(options);
    server.start();
    // These are set after start, because the port is only known then.
    qputenv("TOLVAR_SERVER_HOST", "127.0.0.1");
    qputenv("TOLVAR_SERVER_PORT", QByteArray::number(server.port()));

    TSonucBilgisi sbilgi;
    {
        Connection c;
        c.open();
        TServerMethods1Client proxy(c);
        // The session is copied into sbilgi, which outlives this connection and serves every later
        // call.
        sbilgi.Kopyala(*proxy.BuyukGetir(machine));
    }
    Store store(location);
    // The real batch handler is kept so it can be restored after the fallback runs.
    const auto batch = server.methods().find(QString::fromUtf16(hizli::kodlariBulMetodu))->handler;
    auto resolve = [&](const QStringList &codes) {
        Connection c;
        c.open();
        return hizli::kodlariCoz(c, sbilgi, codes);
    };

    std::printf("resolving a pasted list (median of %d runs; parse included)\n", runs);
    std::printf("%7s | %10s | %12s | %7s | found\n", "lines", "batch ms", "per code ms", "ratio");
    for (int lines : {100, 1000, 10000}) {
        const QString text = pastedList(store, lines, quint32(lines));
        QStringList codes;
        int found = 0;
        // Parsing is timed with resolution. found counts the codes that got at least one
        // candidate.
        auto run = [&] {
            codes.clear();
            for (const hizli::ListeSatiri &l : hizli::listeOku(text))
                codes.append(l.kod);
            found = 0;
            for (const hizli::Adaylar &a : resolve(codes))
                found += a.isEmpty() ? 0 : 1;
        };
        optional_methods::reset();
        server.methods().replaceHandler(QString::fromUtf16(hizli::kodlariBulMetodu), batch);
        // The warm-up run is left out of the median.
        run(); // warm-up
        const double batchMs = medianMs(runs, run);
        const int foundBatch = found;
        // A handler that throws MethodNotFound makes the server look like one without the batch
        // method, so kodlariCoz takes the code-by-code path.
        server.methods().replaceHandler(QString::fromUtf16(hizli::kodlariBulMetodu),
                                        [](const QJsonArray &) -> MethodResult {
                                            throw wire::RpcError(wire::MethodNotFound, QStringLiteral("unknown"));
                                        });
        // Only one fallback run is made at 10,000 lines, to keep the benchmark short.
        const double fallbackMs = medianMs(lines >= 10000 ? 1 : runs, run);
        // The ratio is fallback time over batch time. Both found counts are printed so the two
        // paths can be compared.
        std::printf("%7d | %10.1f | %12.1f | %6.1fx | %d of %lld (fallback %d)\n", lines, batchMs, fallbackMs,
                    fallbackMs / batchMs, foundBatch, qlonglong(codes.size()), found);
        std::fflush(stdout);
    }
    server.methods().replaceHandler(QString::fromUtf16(hizli::kodlariBulMetodu), batch);
    optional_methods::reset();

    // 1,000 distinct found items into an empty cart, then pressed again (nothing sent twice).
    QStringList codes;
    // Selecting stokno % 97 = 3 spreads the picks over the catalogue, giving up to 1,000 distinct
    // codes.
    QSqlQuery q = runSql(store.database(), QStringLiteral("SELECT stokkodu FROM stok WHERE stokno % 97 = 3 LIMIT 1000"));
    while (q.next())
        codes.append(q.value(0).toString());
    QList<hizli::Aktarilacak> lines;
    for (const hizli::Adaylar &a : resolve(codes)) {
        if (!a.isEmpty())
            lines.append({a.first(), 2});
    }
    {
        Connection c;
        c.open();
        // Emptying the cart first makes the first press add every line.
        TServerMethods1Client(c).SepetHepsiniSil(freshCopy(sbilgi));
    }
    QElapsedTimer t;
    t.start();
    {
        Connection c;
        c.open();
        hizli::sepeteAktar(c, sbilgi, lines);
    }
    const double addMs = t.nsecsElapsed() / 1e6;
    t.restart();
    {
        Connection c;
        c.open();
        // The second press uses the same lines right after the first, timed on its own.
        hizli::sepeteAktar(c, sbilgi, lines);
    }
    const double againMs = t.nsecsElapsed() / 1e6;
    int added = 0;
    for (const auto &l : lines)
        added += l.durum == hizli::AktarimDurumu::Eklendi ? 1 : 0;
    std::printf("adding %lld lines to the cart: %.0f ms (%d added); pressed again: %.0f ms\n", qlonglong(lines.size()),
                addMs, added, againMs);
    return 0;
}
