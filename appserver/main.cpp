/*
 * Parses the command line into AppServerOptions plus a few one-off commands. It then either runs
 * one command and exits, or starts AppServer and runs the event loop. Registering a workstation,
 * listing the outbox and backing up take precedence over serving, in that order. Bad arguments end
 * through fail with status 2. A failing command or server start prints the exception and returns
 * 1, and a finished command returns 0.
 */
#include "appserver/AppServer.h"
#include "appserver/rpc/FileLimit.h"
#include "appserver/rpc/TlsFiles.h"
#include "appserver/store/Outbox.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QLoggingCategory>

#include <cstdio>

using appserver::AppServerOptions;

namespace {

// Ends the process at once with status 2, kept apart from the status 1 that command and startup
// failures return. It is used for bad arguments and unreadable TLS files.
void fail(const QString &message)
{
    std::fprintf(stderr, "tolvar-appserver: %s\n", qPrintable(message));
    std::exit(2);
}

quint16 portValue(const QCommandLineParser &parser, const QString &name)
{
    bool ok = false;
    // toUInt rejects text and negative numbers, and the bound rejects values like 70000 that do
    // not fit a port. 0 passes, meaning any free port.
    const uint port = parser.value(name).toUInt(&ok);
    if (!ok || port > 65535)
        fail(QStringLiteral("--%1 needs a port number, not \"%2\"").arg(name, parser.value(name)));
    return quint16(port);
}

int positiveValue(const QCommandLineParser &parser, const QString &name)
{
    bool ok = false;
    // Zero passes, since idle-timeout and max-per-address give it the meaning "no limit". A
    // negative number or non-number ends the program.
    const int value = parser.value(name).toInt(&ok);
    if (!ok || value < 0)
        fail(QStringLiteral("--%1 needs a whole number, not \"%2\"").arg(name, parser.value(name)));
    return value;
}

QHostAddress listenAddress(const QString &text)
{
    // setAddress takes only literal addresses, so the name localhost is mapped to the loopback
    // address by hand.
    if (text == QLatin1String("localhost"))
        return QHostAddress(QHostAddress::LocalHost);
    QHostAddress address;
    if (!address.setAddress(text))
        fail(QStringLiteral("--listen needs an IP address, not \"%1\"").arg(text));
    return address;
}

struct Command {
    AppServerOptions options;
    QString workstation; // --add-workstation: register it and end
    QString user;
    bool outbox = false; // --outbox: list the outbox and end
    QString backup;      // --backup: copy the SQLite database there and end
};

Command parseCommand(const QGuiApplication &app)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Tolvar B2B application server"));
    parser.addHelpOption();
    parser.addOptions({
        {QStringLiteral("port"), QStringLiteral("RPC port."), QStringLiteral("port"), QStringLiteral("9090")},
        {QStringLiteral("listen"), QStringLiteral("Address to listen on (0.0.0.0 for every interface)."),
         QStringLiteral("address"), QStringLiteral("127.0.0.1")},
        {QStringLiteral("db"), QStringLiteral("SQLite database file or postgresql://user@host:port/db."),
         QStringLiteral("path")},
        {QStringLiteral("demo"), QStringLiteral("Fill the database with demo data.")},
        {QStringLiteral("fixture"), QStringLiteral("Fill an empty database with the small world of the tests.")},
        {QStringLiteral("http-port"), QStringLiteral("Web host port."), QStringLiteral("port"), QStringLiteral("8080")},
        {QStringLiteral("idle-timeout"), QStringLiteral("Seconds a connection may stay silent (0: no limit)."),
         QStringLiteral("seconds"), QStringLiteral("30")},
        {QStringLiteral("max-connections"), QStringLiteral("RPC connections open at once; more wait."),
         QStringLiteral("count"), QStringLiteral("10000")},
        {QStringLiteral("max-per-address"),
         QStringLiteral("RPC connections one address may hold open; more are refused (0: no limit)."),
         QStringLiteral("count"), QStringLiteral("64")},
        {QStringLiteral("workers"), QStringLiteral("Threads running calls, each with its own database connection."),
         QStringLiteral("count"), QStringLiteral("16")},
        {QStringLiteral("tls-cert"), QStringLiteral("PEM certificate (chain): the RPC port speaks TLS, the web host HTTPS."),
         QStringLiteral("file")},
        {QStringLiteral("tls-key"), QStringLiteral("PEM private key for --tls-cert."), QStringLiteral("file")},
        {QStringLiteral("add-workstation"),
         QStringLiteral("Register a workstation's machine identifier (tolvarb2b --machine-id) for --user, then end."),
         QStringLiteral("id")},
        {QStringLiteral("user"), QStringLiteral("The user --add-workstation registers the machine for."),
         QStringLiteral("name")},
        {QStringLiteral("outbox"), QStringLiteral("List the mails and requests kept for the staff, then end.")},
        {QStringLiteral("trust-network"),
         QStringLiteral("Let every caller call every method for any customer, as before workstations were "
                        "checked. Only for a closed LAN where every machine is trusted.")},
        {QStringLiteral("log-calls"),
         QStringLiteral("Log one line per call (time, workstation, peer, method, duration, outcome) to stderr.")},
        {QStringLiteral("backup"), QStringLiteral("Copy the SQLite database to FILE while it may be in use, then end."),
         QStringLiteral("file")},
    });
    // process handles --help and unknown options itself and ends the program there, before any
    // value below is read.
    parser.process(app);

    Command command;
    AppServerOptions &options = command.options;
    options.port = portValue(parser, QStringLiteral("port"));
    options.address = listenAddress(parser.value(QStringLiteral("listen")));
    options.database = parser.value(QStringLiteral("db"));
    options.demo = parser.isSet(QStringLiteral("demo"));
    options.fixture = parser.isSet(QStringLiteral("fixture"));
    options.httpPort = portValue(parser, QStringLiteral("http-port"));
    // The option is given in seconds but the server takes milliseconds, so the default 30 becomes
    // 30000.
    options.rpc.idleTimeoutMs = positiveValue(parser, QStringLiteral("idle-timeout")) * 1000;
    // max-connections and workers are raised to at least 1, so 0 becomes 1 for them.
    // max-per-address keeps 0 as "no limit".
    options.rpc.maxConnections = qMax(1, positiveValue(parser, QStringLiteral("max-connections")));
    options.rpc.maxPerAddress = positiveValue(parser, QStringLiteral("max-per-address"));
    options.rpc.workers = qMax(1, positiveValue(parser, QStringLiteral("workers")));
    // Giving only one of the two TLS files is an argument error, caught before either file is
    // read.
    if (parser.isSet(QStringLiteral("tls-cert")) != parser.isSet(QStringLiteral("tls-key")))
        fail(QStringLiteral("--tls-cert and --tls-key go together"));
    if (parser.isSet(QStringLiteral("tls-cert"))) {
        try {
            // Problems reading or parsing the PEM files come back as exceptions. Their text is
            // turned into an argument error with status 2.
            options.rpc.tls = appserver::serverTlsConfiguration(parser.value(QStringLiteral("tls-cert")),
                                                                parser.value(QStringLiteral("tls-key")));
        } catch (const std::exception &error) {
            fail(QString::fromUtf8(error.what()));
        }
    }
    command.workstation = parser.value(QStringLiteral("add-workstation"));
    command.user = parser.value(QStringLiteral("user"));
    command.outbox = parser.isSet(QStringLiteral("outbox"));
    command.backup = parser.value(QStringLiteral("backup"));
    options.trustNetwork = parser.isSet(QStringLiteral("trust-network"));
    if (parser.isSet(QStringLiteral("log-calls")))
        QLoggingCategory::setFilterRules(QStringLiteral("tolvar.rpc.calls.info=true"));
    if (parser.isSet(QStringLiteral("add-workstation"))) {
        // A --user that is empty or only spaces is rejected here, before any database is opened.
        if (command.user.trimmed().isEmpty())
            fail(QStringLiteral("--add-workstation needs --user NAME"));
    }
    return command;
}

int addWorkstation(const Command &command)
{
    try {
        // The user name is passed on as given. Only the success message shows it trimmed and
        // upper-cased.
        appserver::addWorkstation(command.options, command.workstation, command.user);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "tolvar-appserver: %s\n", error.what());
        return 1;
    }
    std::printf("tolvar-appserver: workstation %s registered for %s\n", qPrintable(command.workstation),
                qPrintable(command.user.trimmed().toUpper()));
    return 0;
}

int listOutbox(const Command &command)
{
    try {
        // This default must match the one the backend uses for an empty --db, so the listing reads
        // the same database the server would open.
        const QString location = command.options.database.isEmpty() ? QStringLiteral("data/tolvar.db")
                                                                    : command.options.database;
        // Opens the store directly without seeding, so --demo and --fixture have no effect on the
        // listing.
        appserver::Store store(location);
        const QList<appserver::OutboxEntry> entries = appserver::outboxEntries(store.database());
        std::printf("%s", appserver::outboxListing(entries).toUtf8().constData());
        std::printf("tolvar-appserver: %d entries in the outbox\n", int(entries.size()));
    } catch (const std::exception &error) {
        std::fprintf(stderr, "tolvar-appserver: %s\n", error.what());
        return 1;
    }
    return 0;
}

int backup(const Command &command)
{
    try {
        // The backend's backupDatabase applies the same default location and does not seed.
        appserver::backupDatabase(command.options, command.backup);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "tolvar-appserver: %s\n", error.what());
        return 1;
    }
    std::printf("tolvar-appserver: database copied to %s\n", qPrintable(command.backup));
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    // Receipts and reports are drawn as PDFs, which needs fonts from a GUI application; a server
    // has no screen, so it runs on the offscreen platform unless told otherwise.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform variable is set above before this constructor runs, because the platform plugin
    // is chosen when the application is created.
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tolvar-appserver"));
    const Command command = parseCommand(app);
    // Either --user or --add-workstation alone leads here. Without an identifier the registration
    // throws, which ends in status 1.
    if (!command.user.isEmpty() || !command.workstation.isEmpty())
        return addWorkstation(command);
    if (command.outbox)
        return listOutbox(command);
    if (!command.backup.isEmpty())
        return backup(command);
    // Reached only when no one-off command was asked. The open-file limit is raised before the
    // server and its listeners are created.
    appserver::raiseOpenFileLimit();
    appserver::AppServer server(command.options);
    try {
        // If start throws, the message is printed and status 1 is returned without entering the
        // event loop.
        server.start();
    } catch (const std::exception &error) {
        std::fprintf(stderr, "tolvar-appserver: %s\n", error.what());
        return 1;
    }
    // Both ports share one TLS setting, so the suffix is printed for the web port too.
    const char *tls = command.options.rpc.tls ? " (TLS)" : "";
    std::printf("tolvar-appserver: RPC on port %u%s", unsigned(server.port()), tls);
    // A web port of 0 is left out of the line.
    if (server.httpPort() != 0)
        std::printf(", web on port %u%s", unsigned(server.httpPort()), tls);
    std::printf("\n");
    // Flushed so the startup line reaches a pipe or log file before app.exec blocks.
    std::fflush(stdout);
    return app.exec();
}
