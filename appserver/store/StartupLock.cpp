#include "StartupLock.h"

#include "Sql.h"

namespace appserver {

namespace {

// Any number of this program's own choosing; only servers of this program take it.
constexpr qint64 startupLockKey = 730113;

} // namespace

StartupLock::StartupLock(const QSqlDatabase &db, DatabaseKind backend)
    : m_db(db)
{
    if (backend != DatabaseKind::PostgreSQL)
        return;
    runSql(m_db, QStringLiteral("SELECT pg_advisory_lock(%1)").arg(startupLockKey));
    m_held = true;
}

StartupLock::~StartupLock()
{
    if (!m_held)
        return;
    try {
        runSql(m_db, QStringLiteral("SELECT pg_advisory_unlock(%1)").arg(startupLockKey));
    } catch (...) {
        // A connection that is gone has dropped its session locks with it.
    }
}

} // namespace appserver
