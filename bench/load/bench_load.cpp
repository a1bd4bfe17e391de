// Plays N dealers against an application server for a bounded time and prints calls per second,
// p50 and p99 per method and the errors, with the server's memory at the start and the end. The
// dealers arrive over a ramp-up whose calls are reported apart.
// Without --port it runs its own server in-process over a fresh demo database.

#include "CallStats.h"
#include "Dealer.h"
#include "LoadDealers.h"

#include "appserver/AppServer.h"
#include "appserver/rpc/FileLimit.h"
#include "appserver/rpc/TlsFiles.h"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// These defaults match the command-line defaults; main overwrites each field from the options, and
// target.port is set once it is known.
struct Run {
    Target target;
    int dealers = 200;
    double seconds = 60;
    double rampUpSeconds = 10;
    int thinkMs = 1000;
    // This is the process whose /proc files are read; main uses this process when --server-pid is
    // absent.
    qint64 serverPid = 0;
    int rssEverySeconds = 60;
};

// Exit code 2 marks a failed setup, apart from the 1 that report returns for a run with errors.
[[noreturn]] void fail(const QString &text)
{
    std::fprintf(stderr, "bench_load: %s\n", qPrintable(text));
    std::exit(2);
}

// A line of /proc/PID/<file> in MiB ("VmRSS:   123 kB"); -1 when it cannot be read.
double procMiB(qint64 pid, const char *file, const QByteArray &key)
{
    // These files exist only under Linux /proc; when a file cannot be opened, the -1 prints as
    // -1.0.
    QFile status(QStringLiteral("/proc/%1/%2").arg(pid).arg(QLatin1String(file)));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return -1;
}

// Resident memory counts the database file that every worker's connection maps once per mapping;
// the anonymous part (heap, stacks) and the proportional share tell what the server really holds.
void printMemory(const Run &run, const char *when)
{
    std::printf("server memory %s: RSS %.1f MiB, anonymous %.1f MiB, proportional %.1f MiB\n", when,
                procMiB(run.serverPid, "status", "VmRSS:"), procMiB(run.serverPid, "status", "RssAnon:"),
                procMiB(run.serverPid, "smaps_rollup", "Pss:"));
    // Flushing makes memory lines appear promptly even when stdout is piped while dealers run.
    std::fflush(stdout);
}

struct Played {
    CallStats rampUp;
    CallStats measured;
};

Played play(const Run &run)
{
    // The vector is complete before any thread starts, and threads hold references to its
    // elements, so it must not change until they are joined.
    std::vector<std::unique_ptr<Dealer>> dealers;
    for (int n = 1; n <= run.dealers; ++n)
        dealers.push_back(std::make_unique<Dealer>(run.target, QStringLiteral("YUK-%1").arg(n), quint32(n)));
    // Both deadlines start now, so the measured window opens when rampUpEnd expires and lasts
    // run.seconds.
    const QDeadlineTimer rampUpEnd(qint64(run.rampUpSeconds * 1000));
    const QDeadlineTimer end(qint64((run.rampUpSeconds + run.seconds) * 1000));
    std::vector<std::thread> threads;
    for (auto &dealer : dealers)
        threads.emplace_back([&dealer, &rampUpEnd, &end, &run] { dealer->play(rampUpEnd, end, run.thinkMs); });
    // The main thread sleeps in slices of 1 ms to 1 s and prints memory every rssEverySeconds.
    // With the defaults, a 10 + 60 s run prints one line at about 60 s. The timer starts on the
    // first pass.
    for (QElapsedTimer since; !end.hasExpired();) {
        if (!since.isValid())
            since.start();
        std::this_thread::sleep_for(std::chrono::milliseconds(qBound(qint64(1), end.remainingTime(), qint64(1000))));
        // No line is printed once the end has passed, since main prints the "at end" line next.
        if (since.elapsed() >= run.rssEverySeconds * 1000LL && !end.hasExpired()) {
            printMemory(run, "now");
            since.restart();
        }
    }
    for (std::thread &thread : threads)
        thread.join();
    Played all;
    // Dealers are merged in order, so the kept error messages come from the lowest-numbered
    // dealers.
    for (const auto &dealer : dealers) {
        all.rampUp.merge(dealer->rampUpStats());
        all.measured.merge(dealer->stats());
    }
    return all;
}

const QStringList &targetMethods()
{
    // These are the calls held to the 100 ms p99 target; sign-in and ordering are left out.
    static const QStringList methods{QStringLiteral("StokAraGetirVendrik"), QStringLiteral("SepetVer2"),
                                     QStringLiteral("SepetEkle2")};
    return methods;
}

int report(const Run &run, const Played &played)
{
    const CallStats &stats = played.measured;
    // Rates use the measured seconds only, since ramp-up calls sit in their own stats.
    const double seconds = run.seconds;
    if (run.rampUpSeconds > 0) {
        std::printf("ramp-up, %.0f s while the dealers arrive (not in the figures below): %ld calls, %ld errors, "
                    "worst p99 of searches and cart calls %.1f ms\n",
                    run.rampUpSeconds, played.rampUp.calls(), played.rampUp.errors(),
                    played.rampUp.worstP99(targetMethods()));
        for (const QString &error : played.rampUp.firstErrors())
            std::printf("  error: %s\n", qPrintable(error));
    }
    std::printf("%s", qPrintable(stats.table(seconds)));
    std::printf("%d dealers, %.0f s, think %d ms: %.1f calls/s, %ld errors\n", run.dealers, seconds, run.thinkMs,
                double(stats.calls()) / seconds, stats.errors());
    for (const QString &error : stats.firstErrors())
        std::printf("  error: %s\n", qPrintable(error));
    std::printf("worst p99 of searches and cart calls: %.1f ms (target 100 ms)\n", stats.worstP99(targetMethods()));
    // Any failed call in either phase makes the exit status 1.
    return stats.errors() == 0 && played.rampUp.errors() == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    // Qt's offscreen platform lets QGuiApplication start without a display, unless the caller
    // chose a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOptions({
        {QStringLiteral("host"), QStringLiteral("Server address."), QStringLiteral("host"), QStringLiteral("127.0.0.1")},
        {QStringLiteral("port"), QStringLiteral("Server RPC port; none: start a demo server in-process."),
         QStringLiteral("port")},
        {QStringLiteral("tls"), QStringLiteral("Connect with TLS.")},
        {QStringLiteral("ca"), QStringLiteral("Certificate file to trust for TLS."), QStringLiteral("file")},
        {QStringLiteral("tls-cert"), QStringLiteral("In-process server: its TLS certificate."), QStringLiteral("file")},
        {QStringLiteral("tls-key"), QStringLiteral("In-process server: its TLS key."), QStringLiteral("file")},
        {QStringLiteral("dealers"), QStringLiteral("Dealers played at once."), QStringLiteral("n"), QStringLiteral("200")},
        {QStringLiteral("seconds"), QStringLiteral("Length of the measured run, after the ramp-up."), QStringLiteral("s"),
         QStringLiteral("60")},
        {QStringLiteral("ramp-up"), QStringLiteral("Seconds over which the dealers arrive, reported apart."),
         QStringLiteral("s"), QStringLiteral("10")},
        {QStringLiteral("think-ms"), QStringLiteral("Mean pause between a dealer's steps."), QStringLiteral("ms"),
         QStringLiteral("1000")},
        {QStringLiteral("stock"), QStringLiteral("In-process server: items in its demo catalogue."), QStringLiteral("n"),
         QString::number(appserver::DemoOptions().stockCount)},
        {QStringLiteral("server-pid"), QStringLiteral("Process whose memory to report (default: this one)."),
         QStringLiteral("pid")},
        {QStringLiteral("rss-every"), QStringLiteral("Seconds between memory lines."), QStringLiteral("s"),
         QStringLiteral("60")},
        {QStringLiteral("prepare-db"),
         QStringLiteral("Add the dealers' users and workstations to this database (SQLite file or postgresql://), then end."),
         QStringLiteral("db")},
    });
    parser.process(app);

    Run run;
    // Each value is clamped, and text that is not a number parses as 0 before clamping. For
    // example, "--dealers abc" becomes 1.
    run.dealers = qMax(1, parser.value(QStringLiteral("dealers")).toInt());
    run.seconds = qMax(1.0, parser.value(QStringLiteral("seconds")).toDouble());
    run.rampUpSeconds = qMax(0.0, parser.value(QStringLiteral("ramp-up")).toDouble());
    run.thinkMs = qMax(0, parser.value(QStringLiteral("think-ms")).toInt());
    run.rssEverySeconds = qMax(1, parser.value(QStringLiteral("rss-every")).toInt());
    // Defaulting to this process fits the in-process server.
    run.serverPid = parser.isSet(QStringLiteral("server-pid")) ? parser.value(QStringLiteral("server-pid")).toLongLong()
                                                               : qint64(::getpid());
    run.target.host = parser.value(QStringLiteral("host"));
    run.target.tls = parser.isSet(QStringLiteral("tls"));
    run.target.authority = parser.value(QStringLiteral("ca"));
    appserver::raiseOpenFileLimit();

    try {
        if (parser.isSet(QStringLiteral("prepare-db"))) {
            const QStringList machines = prepareLoadDealers(parser.value(QStringLiteral("prepare-db")), run.dealers);
            // run.dealers is at least 1, so the list has a first and a last entry.
            std::printf("bench_load: workstations %s..%s registered\n", qPrintable(machines.first()),
                        qPrintable(machines.last()));
            return 0;
        }
        // dir is declared before server, so the server is destroyed before the directory and its
        // database are removed.
        QTemporaryDir dir;
        std::unique_ptr<appserver::AppServer> server;
        if (parser.isSet(QStringLiteral("port"))) {
            run.target.port = quint16(parser.value(QStringLiteral("port")).toUInt());
        } else {
            QElapsedTimer seeding;
            seeding.start();
            appserver::AppServerOptions options;
            // The RPC port actually used is read back from the server after start.
            options.port = 0;
            options.httpPort = 0;
            options.database = dir.filePath(QStringLiteral("load.db"));
            options.rpc.maxPerAddress = 0; // every dealer comes from loopback
            if (parser.isSet(QStringLiteral("tls-cert")))
                options.rpc.tls = appserver::serverTlsConfiguration(parser.value(QStringLiteral("tls-cert")),
                                                                    parser.value(QStringLiteral("tls-key")));
            appserver::DemoOptions demo;
            // The catalogue has at least 100 items, and at most a tenth of them get pictures. For
            // example, stock 500 allows at most 50 pictures.
            demo.stockCount = qMax(100, parser.value(QStringLiteral("stock")).toInt());
            demo.pictureCount = qMin(demo.pictureCount, demo.stockCount / 10);
            // This uses the same dealer count as the run, so every YUK-n exists before the server
            // opens the database.
            prepareLoadDealers(options.database, run.dealers, demo);
            server = std::make_unique<appserver::AppServer>(options);
            server->start();
            run.target.port = server->port();
            std::printf("in-process demo server on port %u, ready in %.1f s\n", unsigned(run.target.port),
                        double(seeding.elapsed()) / 1000);
        }
        // The start figure is taken after seeding and server start, before any dealer connects.
        printMemory(run, "at start");
        const Played played = play(run);
        printMemory(run, "at end");
        return report(run, played);
    } catch (const std::exception &error) {
        fail(QString::fromUtf8(error.what()));
    }
}
