#include "Store.h"

#include "Migrations.h"
#include "Sql.h"
#include "StartupLock.h"

#include <QDir>
#include <QFileInfo>
#include <QMutexLocker>
#include <QThread>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QUrlQuery>
#include <algorithm>
#include <atomic>
#include <unordered_map>
#include <stdexcept>

namespace appserver {

namespace {

std::atomic<quint64> nextStoreId{1};
std::atomic<quint64> nextThreadSerial{1};

// Serial numbers, unlike thread ids, are never reused, so a new thread never finds the
// connection of an ended one under its name.
thread_local const quint64 threadSerial = nextThreadSerial++;

// A connection must be closed by the thread that opened it: a QThread's go when it finishes
// (still inside the thread, while Qt's thread data lives); the main thread's go with the store.
// A thread that ends and a store that closes may reach for the same connection at once.
QMutex closingMutex;

// Statements kept for reuse, per connection of this thread, by their text. Only the owning
// thread touches them; their teardown takes closingMutex, so it never overlaps the closing of
// their connection by another thread. The plain pointer stays usable after the thread's C++
// objects are gone, when Qt's own end-of-thread work closes the connections.
using StatementMap = std::unordered_map<QString, std::unordered_map<QString, QSqlQuery>>;
thread_local StatementMap *threadStatements = nullptr;

struct ThreadStatementsOwner {
    ~ThreadStatementsOwner()
    {
        QMutexLocker lock(&closingMutex);
        delete threadStatements;
        threadStatements = nullptr;
    }
};
thread_local ThreadStatementsOwner threadStatementsOwner;

void closeConnection(const QString &name)
{
    QMutexLocker lock(&closingMutex);
    if (threadStatements)
        threadStatements->erase(name);
    QSqlDatabase::removeDatabase(name);
}

void closeWhenThreadEnds(const QString &name)
{
    QThread *thread = QThread::currentThread();
    QObject::connect(thread, &QThread::finished, thread, [name] { closeConnection(name); }, Qt::DirectConnection);
}

bool isPostgresUrl(const QString &location)
{
    return location.startsWith(u"postgresql://") || location.startsWith(u"postgres://");
}

[[noreturn]] void failOpen(const QString &location, const QSqlError &error)
{
    throw std::runtime_error(
        QStringLiteral("Cannot open the database %1: %2").arg(location, error.text()).toStdString());
}

void configurePostgres(QSqlDatabase &db, const QString &location)
{
    const QUrl url(location);
    if (!url.isValid())
        throw std::runtime_error(QStringLiteral("Not a database address: %1").arg(location).toStdString());
    const QUrlQuery query(url);
    QString host = url.host();
    if (query.hasQueryItem(QStringLiteral("host")))
        host = query.queryItemValue(QStringLiteral("host"), QUrl::FullyDecoded);
    db.setHostName(host);
    if (url.port() > 0)
        db.setPort(url.port());
    db.setUserName(url.userName(QUrl::FullyDecoded));
    db.setPassword(url.password(QUrl::FullyDecoded));
    db.setDatabaseName(url.path(QUrl::FullyDecoded).mid(1));
    db.setConnectOptions(QStringLiteral("connect_timeout=10"));
}

} // namespace

Store::Store(const QString &location)
    : m_location(location)
    , m_backend(isPostgresUrl(location) ? DatabaseKind::PostgreSQL : DatabaseKind::SQLite)
    , m_id(nextStoreId++)
{
    if (m_backend == DatabaseKind::SQLite && location != u":memory:") {
        const QFileInfo file(location);
        QDir().mkpath(file.absolutePath());
    }
    QSqlDatabase db = database();
    const StartupLock lock(db, m_backend);
    migrate(db, m_backend);
}

Store::~Store()
{
    QMutexLocker lock(&m_mutex);
    for (const QString &name : std::as_const(m_connections))
        closeConnection(name);
}

QSqlDatabase Store::database()
{
    const QString name = QStringLiteral("tolvar-store-%1-%2").arg(m_id).arg(threadSerial);
    if (QSqlDatabase::contains(name))
        return QSqlDatabase::database(name, false);
    return openConnection(name);
}

int Store::openConnections()
{
    QMutexLocker lock(&m_mutex);
    return int(std::count_if(m_connections.cbegin(), m_connections.cend(),
                             [](const QString &name) { return QSqlDatabase::contains(name); }));
}

QSqlDatabase Store::openConnection(const QString &name)
{
    const bool sqlite = m_backend == DatabaseKind::SQLite;
    QSqlDatabase db = QSqlDatabase::addDatabase(sqlite ? QStringLiteral("QSQLITE") : QStringLiteral("QPSQL"), name);
    {
        QMutexLocker lock(&m_mutex);
        m_connections.insert(name);
    }
    closeWhenThreadEnds(name);
    if (sqlite) {
        db.setDatabaseName(m_location);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=30000"));
    } else {
        configurePostgres(db, m_location);
    }
    if (!db.open())
        failOpen(m_location, db.lastError());
    if (sqlite) {
        runSql(db, QStringLiteral("PRAGMA journal_mode=WAL"));
        runSql(db, QStringLiteral("PRAGMA foreign_keys=ON"));
        runSql(db, QStringLiteral("PRAGMA synchronous=NORMAL"));
        // Searches read much of the catalogue: map the file instead of copying it page by page.
        runSql(db, QStringLiteral("PRAGMA mmap_size=1073741824"));
        runSql(db, QStringLiteral("PRAGMA cache_size=-16000"));
    } else {
        runSql(db, QStringLiteral("SET client_min_messages TO warning"));
    }
    return db;
}

QSqlQuery &reusedQuery(const QSqlDatabase &db, const QString &sql)
{
    if (!threadStatements) {
        (void)&threadStatementsOwner; // set up its teardown for this thread
        threadStatements = new StatementMap;
    }
    auto &statements = (*threadStatements)[db.connectionName()];
    auto found = statements.find(sql);
    if (found == statements.end())
        found = statements.emplace(sql, preparedSql(db, sql)).first;
    found->second.finish(); // a use that stopped early must not leave its read transaction open
    return found->second;
}

int Store::schemaVersion()
{
    return currentSchemaVersion(database());
}

int Store::latestSchemaVersion()
{
    return migrationCount(DatabaseKind::SQLite);
}

} // namespace appserver
