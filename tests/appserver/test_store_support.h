#pragma once

#include "appserver/store/Store.h"

#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

// Stores for tests on either backend. SQLite gets a new file in a temporary folder; PostgreSQL
// runs on the server named by TOLVAR_TEST_PG (postgresql://user@host:port/db; the user must be
// able to drop and create the public schema and create the pg_trgm extension), emptied first.
namespace storetest {

inline const char *pgVariable = "TOLVAR_TEST_PG";

QString postgresUrl();
// One row per backend, named "sqlite" and "postgresql", with the backend name in column "backend".
void addBackendColumn();
void addBackendRows(const char *caseName, const std::function<void(QTestData &)> &fill = {});
// Drops everything in the database's public schema.
void emptyPostgres(const QString &location);
// A fresh, migrated and empty store; QSKIPs PostgreSQL rows when TOLVAR_TEST_PG is unset.
std::unique_ptr<appserver::Store> freshStore(const QString &backend, QTemporaryDir &dir);

} // namespace storetest
