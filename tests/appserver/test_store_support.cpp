/*
 * Builds stores and data rows so that each store test runs on both SQLite and PostgreSQL.
 * addBackendRows names rows "backend/case" and fills the backend column first, so
 * FRESH_FIXTURE_STORE can fetch it. freshStore gives SQLite a new file and PostgreSQL an emptied
 * public schema before the store opens, and returns null when no server is configured.
 */
#include "test_store_support.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QUuid>

namespace storetest {

QString postgresUrl()
{
    return qEnvironmentVariable(pgVariable);
}

void addBackendColumn()
{
    QTest::addColumn<QString>("backend");
}

void addBackendRows(const char *caseName, const std::function<void(QTestData &)> &fill)
{
    // Each case becomes two rows, the first column holding the backend name and fill adding the
    // rest.
    for (const char *backend : {"sqlite", "postgresql"}) {
        QTestData &row = QTest::addRow("%s/%s", backend, caseName) << QString::fromLatin1(backend);
        if (fill)
            fill(row);
    }
}

void emptyPostgres(const QString &location)
{
    // A unique connection name means repeated resets never reuse a registered connection.
    const QString name = QStringLiteral("reset-") + QUuid::createUuid().toString();
    {
        // The block ends the database handle and query before removeDatabase, which needs no
        // handle left in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        const QUrl url(location);
        db.setHostName(url.host());
        db.setPort(url.port(5432));
        db.setUserName(url.userName());
        db.setPassword(url.password());
        // The database name is the URL path without its leading slash.
        db.setDatabaseName(url.path().mid(1));
        if (!db.open())
            QFAIL(qPrintable(QStringLiteral("Cannot reach %1: %2").arg(location, db.lastError().text())));
        QSqlQuery q(db);
        // Notices from the cascading drop are silenced. Recreating public removes every table,
        // function and trigger it held.
        for (const char *sql : {"SET client_min_messages TO warning", "DROP SCHEMA IF EXISTS public CASCADE",
                                "CREATE SCHEMA public"}) {
            if (!q.exec(QString::fromLatin1(sql)))
                QFAIL(qPrintable(q.lastError().text()));
        }
    }
    QSqlDatabase::removeDatabase(name);
}

std::unique_ptr<appserver::Store> freshStore(const QString &backend, QTemporaryDir &dir)
{
    if (backend == u"postgresql") {
        const QString url = postgresUrl();
        if (url.isEmpty())
            return nullptr;
        emptyPostgres(url);
        return std::make_unique<appserver::Store>(url);
    }
    // Each call gets its own randomly named file, so rows never share a database.
    return std::make_unique<appserver::Store>(dir.filePath(QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".db")));
}

} // namespace storetest
