#pragma once

#include "Store.h"

namespace appserver {

// Held while a server brings the schema up to date or seeds an empty database, so servers that
// start at once on one PostgreSQL database take turns: the second finds the work done. A
// session-level advisory lock on this thread's connection, released when the object goes;
// nothing to do on SQLite, where BEGIN IMMEDIATE already serialises writers.
class StartupLock
{
public:
    explicit StartupLock(const QSqlDatabase &db, DatabaseKind backend);
    ~StartupLock();
    StartupLock(const StartupLock &) = delete;
    StartupLock &operator=(const StartupLock &) = delete;

private:
    QSqlDatabase m_db;
    bool m_held = false;
};

} // namespace appserver
