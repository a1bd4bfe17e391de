#include "Backup.h"

#include "Store.h"

#include <QFile>
#include <QSqlDriver>
#include <QThread>

#include <cstdio>
#include <sqlite3.h>
#include <stdexcept>

namespace appserver {

namespace {

constexpr int PagesPerStep = 256;

[[noreturn]] void fail(const QString &why)
{
    throw std::runtime_error(why.toStdString());
}

sqlite3 *handleOf(const QSqlDatabase &db)
{
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        fail(QStringLiteral("The database driver gives no SQLite handle"));
    return *static_cast<sqlite3 *const *>(handle.data());
}

// Copies page by page; between steps other connections may write, and SQLite starts over on
// its own when one does, so the result is always a single consistent state.
void copyPages(sqlite3 *source, sqlite3 *target)
{
    sqlite3_backup *backup = sqlite3_backup_init(target, "main", source, "main");
    if (!backup)
        fail(QStringLiteral("Cannot start the backup: %1").arg(QString::fromUtf8(sqlite3_errmsg(target))));
    int rc = SQLITE_OK;
    while (rc == SQLITE_OK || rc == SQLITE_BUSY || rc == SQLITE_LOCKED) {
        rc = sqlite3_backup_step(backup, PagesPerStep);
        if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED)
            QThread::msleep(20);
    }
    sqlite3_backup_finish(backup);
    if (rc != SQLITE_DONE)
        fail(QStringLiteral("The backup failed: %1").arg(QString::fromUtf8(sqlite3_errstr(rc))));
}

} // namespace

void backupDatabase(Store &store, const QString &target)
{
    if (store.backend() != DatabaseKind::SQLite)
        fail(QStringLiteral("--backup copies a SQLite database; use pg_dump or pg_basebackup for PostgreSQL"));
    // Written beside the target first, so a failed copy never leaves a half file in its place.
    const QString partial = target + QStringLiteral(".partial");
    QFile::remove(partial);
    sqlite3 *copy = nullptr;
    if (sqlite3_open_v2(partial.toUtf8().constData(), &copy, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        const QString why = copy ? QString::fromUtf8(sqlite3_errmsg(copy)) : QStringLiteral("out of memory");
        sqlite3_close(copy);
        fail(QStringLiteral("Cannot create %1: %2").arg(partial, why));
    }
    try {
        copyPages(handleOf(store.database()), copy);
    } catch (...) {
        sqlite3_close(copy);
        QFile::remove(partial);
        throw;
    }
    sqlite3_close(copy);
    // rename() replaces an existing target in one step.
    if (std::rename(QFile::encodeName(partial).constData(), QFile::encodeName(target).constData()) != 0)
        fail(QStringLiteral("Cannot move the copy to %1").arg(target));
}

} // namespace appserver
