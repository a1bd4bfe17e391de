#pragma once

#include "RankedSearches.h"

#include <QMutex>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

namespace appserver {

enum class DatabaseKind { SQLite, PostgreSQL };

// The application server's database: a SQLite file (the embedded default) or a PostgreSQL
// database named by "postgresql://user[:password]@host[:port]/db". Opening it brings the schema
// up to date. Each thread gets its own connection, since a QSqlDatabase belongs to the thread
// that opened it. Throws std::runtime_error when the database cannot be opened or migrated.
class Store
{
public:
    explicit Store(const QString &location);
    ~Store();
    Store(const Store &) = delete;
    Store &operator=(const Store &) = delete;

    DatabaseKind backend() const { return m_backend; }
    QString location() const { return m_location; }

    // This thread's connection; opened on first use, closed when the thread ends.
    QSqlDatabase database();

    // Connections open now, one for each thread that used the store and still runs.
    int openConnections();

    int schemaVersion();
    static int latestSchemaVersion();

    // The order of recent broad searches of this server.
    RankedSearches &rankedSearches() { return m_rankedSearches; }

private:
    QSqlDatabase openConnection(const QString &name);

    QString m_location;
    DatabaseKind m_backend;
    quint64 m_id;
    QMutex m_mutex;
    QSet<QString> m_connections;
    RankedSearches m_rankedSearches;
};

// A query on this thread's connection `db` (from Store::database()), prepared on first use and
// kept until the connection closes, so a hot query skips SQLite's parsing and planning each
// time. Bind, run and read it at once, on this thread; it must not be reused while an earlier
// result of it is still being read. Throws std::runtime_error when the text does not prepare.
QSqlQuery &reusedQuery(const QSqlDatabase &db, const QString &sql);

} // namespace appserver
