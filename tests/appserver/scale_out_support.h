#pragma once

#include <QHash>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

// What the scale-out test runs beside the servers: a PostgreSQL cluster of its own, child
// processes that never outlive the test, and HAProxy with the deployed configuration.
namespace scaleout {

// A cluster started by scripts/pg-throwaway.sh and stopped (its folder removed) with the object.
class ThrowawayPostgres
{
public:
    // Nothing when the machine has no PostgreSQL server to start, or when starting it failed,
    // which *failure then says.
    static std::unique_ptr<ThrowawayPostgres> start(const QString &sourceDir, QString *failure);
    ~ThrowawayPostgres();
    QString url() const { return m_url; }

private:
    QString m_url, m_stop;
};

// Child processes killed when the object goes, and by the kernel should the test itself die.
class Children
{
public:
    ~Children();
    QProcess &start(const QString &program, const QStringList &arguments);

private:
    std::vector<std::unique_ptr<QProcess>> m_processes;
};

// The ports one tolvar-appserver instance listens on.
struct Instance {
    quint16 rpc = 0, web = 0;
};

// Reads "tolvar-appserver: RPC on port N, web on port M" from a starting server; nothing when it
// ends or says nothing within the time.
std::optional<Instance> waitUntilListening(QProcess &server, int timeoutMs);

quint16 freePort();

// The deployed HAProxy configuration for a test on loopback: its own global section (no chroot,
// user or daemon, a stats socket at `statsSocket`), the frontends on `rpcPort` and `webPort`, and
// the backends' servers on the instances' ports in their order. Everything else stays as deployed.
// `unplaced` counts the bind and server lines it found no port for, and the instances it found
// no server line for.
struct Rendered {
    QString text;
    int unplaced = 0;
};
Rendered renderHaproxy(const QString &deployed, quint16 rpcPort, quint16 webPort, const QList<Instance> &instances,
                       const QString &statsSocket);

// HAProxy's "show stat" as rows of named columns; empty when the socket does not answer.
QList<QHash<QString, QString>> haproxyStats(const QString &statsSocket);

} // namespace scaleout
