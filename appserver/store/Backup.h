#pragma once

#include <QString>

namespace appserver {

class Store;

// Copies the store's SQLite database to `target` while it stays in use, through SQLite's online
// backup: the copy is one consistent state, and writers are held up only for the short steps.
// An existing `target` is replaced only once the copy is complete. Throws std::runtime_error
// with the reason, also for a PostgreSQL store (its own tools make the copy there).
void backupDatabase(Store &store, const QString &target);

} // namespace appserver
