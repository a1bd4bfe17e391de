#pragma once

#include "Store.h"

#include <QStringList>

namespace appserver {

// The schema lives in numbered files per backend (sql/<backend>/NNN_name.sql, compiled in);
// schema_version records which have run. Each file runs in its own transaction.
void migrate(const QSqlDatabase &db, DatabaseKind backend);
int currentSchemaVersion(const QSqlDatabase &db);
int migrationCount(DatabaseKind backend);

// Splits a migration file into statements: each ends with ';' at the end of a line, except
// inside a trigger body, which runs from a line ending in BEGIN to a line "END;".
QStringList splitStatements(const QString &script);

} // namespace appserver
