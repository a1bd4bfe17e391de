#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

namespace appserver {

// Prepares `sql`, binds `values` to its '?' placeholders in order and runs it.
// Throws std::runtime_error with the driver's text when any step fails.
QSqlQuery runSql(const QSqlDatabase &db, const QString &sql, const QVariantList &values = {});

// A forward-only query on `db` prepared from `sql`. Throws std::runtime_error with the driver's
// text when it does not prepare.
QSqlQuery preparedSql(const QSqlDatabase &db, const QString &sql);

// Binds `values` to the '?' placeholders of an already prepared `query` and runs it.
// Throws std::runtime_error with the driver's text on failure.
void execPrepared(QSqlQuery &query, const QVariantList &values);

// The first column of the first row, or `fallback` when there is no row.
QVariant scalarSql(const QSqlDatabase &db, const QString &sql, const QVariantList &values = {},
                   const QVariant &fallback = {});

// Inserts many rows with few statements: `rows` holds columns.size() values per row.
void insertRows(const QSqlDatabase &db, const QString &table, const QStringList &columns, const QVariantList &rows);

// A write transaction that rolls back unless committed. On SQLite it takes the write lock at
// once (BEGIN IMMEDIATE), so two writers never deadlock upgrading a read lock; a durable one
// also syncs the commit to disk (synchronous=FULL) before it reports success.
class WriteTransaction
{
public:
    enum class Durability { Normal, Full };

    explicit WriteTransaction(QSqlDatabase db, Durability durability = Durability::Normal);
    ~WriteTransaction();
    WriteTransaction(const WriteTransaction &) = delete;
    WriteTransaction &operator=(const WriteTransaction &) = delete;

    void commit();

private:
    void restoreSync();

    QSqlDatabase m_db;
    bool m_sqlite;
    bool m_full;
    bool m_open = false;
};

} // namespace appserver
