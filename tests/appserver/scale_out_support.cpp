/*
 * Support for a scale-out test. ThrowawayPostgres runs a shell script that starts a private
 * cluster and keeps its URL and stop command, and Children starts processes that are killed with
 * the object or with the test. waitUntilListening reads a server's announced ports from its
 * output. renderHaproxy rewrites a deployed HAProxy config with a test global section and loopback
 * ports, counting what it could not place, and haproxyStats reads 'show stat' from the stats
 * socket as named columns.
 */
#include "scale_out_support.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLocalSocket>
#include <QRegularExpression>
#include <QTcpServer>

#include <csignal>
#include <sys/prctl.h>

namespace scaleout {

std::unique_ptr<ThrowawayPostgres> ThrowawayPostgres::start(const QString &sourceDir, QString *failure)
{
    QProcess shell;
    shell.setWorkingDirectory(sourceDir);
    // The script's output is eval'd to set TOLVAR_TEST_PG and TOLVAR_PG_STOP. With no stop command
    // set, the shell exits 0 and prints nothing; otherwise it prints the URL, a newline and the
    // stop command.
    shell.start(QStringLiteral("bash"),
                {QStringLiteral("-c"), QStringLiteral("set -e; setup=$(scripts/pg-throwaway.sh); eval \"$setup\";"
                                                      " [ -z \"${TOLVAR_PG_STOP:-}\" ] && exit 0;"
                                                      " printf '%s\\n%s' \"$TOLVAR_TEST_PG\" \"$TOLVAR_PG_STOP\"")});
    const bool finished = shell.waitForFinished(60000);
    const QString out = QString::fromUtf8(shell.readAllStandardOutput());
    if (!finished || shell.exitCode() != 0) {
        *failure = QStringLiteral("scripts/pg-throwaway.sh failed: ") + QString::fromUtf8(shell.readAllStandardError());
        return nullptr;
    }
    const qsizetype newline = out.indexOf(u'\n');
    // Empty output, or none before the newline, comes from the exit-0 branch above, so it is not
    // treated as a failure and *failure is left untouched.
    if (newline <= 0)
        return nullptr; // no PostgreSQL server installed
    auto cluster = std::unique_ptr<ThrowawayPostgres>(new ThrowawayPostgres);
    cluster->m_url = out.left(newline);
    cluster->m_stop = out.mid(newline + 1);
    // Should the test be killed before it stops the cluster, a watchdog stops it.
    QProcess::startDetached(QStringLiteral("bash"),
                            {QStringLiteral("-c"), QStringLiteral("while kill -0 %1 2>/dev/null; do sleep 1; done; { %2; } >/dev/null 2>&1")
                                                       .arg(QCoreApplication::applicationPid())
                                                       .arg(cluster->m_stop)});
    return cluster;
}

ThrowawayPostgres::~ThrowawayPostgres()
{
    // Blocks until the stop command finishes.
    QProcess::execute(QStringLiteral("bash"), {QStringLiteral("-c"), m_stop});
}

Children::~Children()
{
    // Children are killed in start order, and each is given up to 5 seconds to finish.
    for (const auto &process : m_processes) {
        process->kill();
        process->waitForFinished(5000);
    }
}

QProcess &Children::start(const QString &program, const QStringList &arguments)
{
    auto process = std::make_unique<QProcess>();
    // Merged channels put stderr into the stream waitUntilListening reads, so the listening line
    // is found whichever channel carries it.
    process->setProcessChannelMode(QProcess::MergedChannels);
    // PR_SET_PDEATHSIG makes the kernel send SIGKILL to the child when its parent thread dies.
    // This covers a killed test whose destructor never runs.
    process->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    process->start(program, arguments);
    m_processes.push_back(std::move(process));
    // The reference stays valid as the vector grows, because the vector holds unique_ptrs and the
    // QProcess itself never moves.
    return *m_processes.back();
}

std::optional<Instance> waitUntilListening(QProcess &server, int timeoutMs)
{
    static const QRegularExpression listening(QStringLiteral("RPC on port (\\d+), web on port (\\d+)"));
    const QDeadlineTimer deadline(timeoutMs);
    QByteArray seen;
    while (!deadline.hasExpired()) {
        // The wait is at most the time left and at least 1 ms, so a remaining time of 0 or -1
        // never becomes an unbounded or empty wait. A false return, from a timeout or the process
        // ending, leaves the loop.
        if (!server.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime()))))
            break;
        seen += server.readAll();
        // All output so far is matched each time, so a line split across two reads is still found.
        const QRegularExpressionMatch match = listening.match(QString::fromUtf8(seen));
        if (match.hasMatch())
            return Instance{match.captured(1).toUShort(), match.captured(2).toUShort()};
    }
    // Output that arrived after the last read is added, so the warning shows everything the server
    // printed.
    seen += server.readAll();
    qWarning("tolvar-appserver did not start: %s", seen.constData());
    return std::nullopt;
}

quint16 freePort()
{
    QTcpServer probe;
    // Port 0 lets the system choose; the listener closes when probe goes out of scope, so the
    // number returned is no longer bound.
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

namespace {

struct Section {
    QString kind, name; // "frontend" and "tolvar_rpc", say
    int servers = 0;
};

QString loopback(quint16 port)
{
    return QStringLiteral("127.0.0.1:%1").arg(port);
}

// The new text of a bind or server line of `section`; nothing for any other line.
std::optional<QString> placed(const QString &line, Section &section, quint16 rpcPort, quint16 webPort,
                              const QList<Instance> &instances, int &unplaced)
{
    // indent is everything before the first word, kept so the rewritten line stays in place under
    // its section; a blank line yields an empty first word and matches neither branch.
    const QStringList words = line.simplified().split(u' ');
    // A section whose name contains 'rpc' gets the RPC ports, and any other section gets the web
    // ports.
    const bool rpc = section.name.contains(QLatin1String("rpc"));
    const QString indent = line.left(line.indexOf(words.first()));
    if (words.first() == u"bind" && section.kind == u"frontend") {
        const quint16 port = rpc ? rpcPort : webPort;
        return indent + (QStringList{QStringLiteral("bind"), loopback(port)} + words.mid(2)).join(u' ');
    }
    if (words.first() == u"server" && section.kind == u"backend" && words.size() >= 3) {
        if (section.servers >= instances.size()) {
            ++unplaced; // more servers deployed than the test starts
            // An empty string rather than nullopt, so the caller writes an empty line in place of
            // the surplus server.
            return QString();
        }
        const Instance &instance = instances.at(section.servers++);
        QStringList rest = words;
        rest[2] = loopback(rpc ? instance.rpc : instance.web);
        return indent + rest.join(u' ');
    }
    return std::nullopt;
}

} // namespace

Rendered renderHaproxy(const QString &deployed, quint16 rpcPort, quint16 webPort, const QList<Instance> &instances,
                       const QString &statsSocket)
{
    Rendered rendered;
    // A fixed global section replaces the deployed one, whose lines are skipped below.
    rendered.text = QStringLiteral("global\n\tmaxconn 512\n\tstats socket %1 mode 600 level admin\n\n").arg(statsSocket);
    Section section;
    int frontends = 0;
    QList<int> serversPerBackend;
    const auto closeSection = [&] {
        if (section.kind == u"backend")
            serversPerBackend.append(section.servers);
    };
    for (const QString &line : deployed.split(u'\n')) {
        const QString trimmed = line.trimmed();
        // A line that starts at column 0 and is not a comment opens a new section named by its
        // first two words; indented lines belong to the current section.
        if (!line.isEmpty() && !line.front().isSpace() && !trimmed.startsWith(u'#')) {
            closeSection();
            const QStringList words = trimmed.split(u' ', Qt::SkipEmptyParts);
            section = Section{words.first(), words.value(1)};
            frontends += section.kind == u"frontend" ? 1 : 0;
        }
        // Comment lines are dropped as well as the deployed global section; lines before any
        // header pass through unchanged because placed matches nothing there.
        if (section.kind == u"global" || trimmed.startsWith(u'#'))
            continue;
        const std::optional<QString> changed = placed(line, section, rpcPort, webPort, instances, rendered.unplaced);
        rendered.text += changed.value_or(line) + u'\n';
    }
    // The last section has no following header to close it.
    closeSection();
    for (const int servers : std::as_const(serversPerBackend))
        rendered.unplaced += int(instances.size()) - servers;
    // Exactly two frontends and two backends are expected; any other layout adds one more to
    // unplaced.
    if (frontends != 2 || serversPerBackend.size() != 2)
        ++rendered.unplaced;
    return rendered;
}

QList<QHash<QString, QString>> haproxyStats(const QString &statsSocket)
{
    QLocalSocket socket;
    socket.connectToServer(statsSocket);
    if (!socket.waitForConnected(2000))
        return {};
    // The reply is read until 2 seconds pass with nothing new, then whatever is still buffered is
    // taken.
    socket.write("show stat\n");
    QByteArray answer;
    while (socket.waitForReadyRead(2000))
        answer += socket.readAll();
    answer += socket.readAll();
    QStringList lines = QString::fromUtf8(answer).split(u'\n', Qt::SkipEmptyParts);
    // HAProxy's CSV starts with a '# ' header of column names; without it the reply is not treated
    // as stats.
    if (lines.isEmpty() || !lines.first().startsWith(u"# "))
        return {};
    const QStringList names = lines.takeFirst().mid(2).split(u',');
    QList<QHash<QString, QString>> rows;
    for (const QString &line : std::as_const(lines)) {
        const QStringList values = line.split(u',');
        QHash<QString, QString> row;
        // When a row and the header differ in length, only the shorter count of columns is paired.
        for (qsizetype i = 0; i < names.size() && i < values.size(); ++i)
            row.insert(names[i], values[i]);
        rows.append(row);
    }
    return rows;
}

} // namespace scaleout
