#include "Sql.h"

#include <QSqlError>
#include <stdexcept>

namespace appserver {

namespace {

[[noreturn]] void fail(const QString &sql, const QSqlError &error)
{
    throw std::runtime_error(
        QStringLiteral("Database error: %1 (in: %2)").arg(error.text(), sql.simplified().left(200)).toStdString());
}

// A null QString would be stored as NULL; only an invalid QVariant stands for NULL here.
QVariant bindable(const QVariant &value)
{
    if (value.typeId() == QMetaType::QString && value.toString().isNull())
        return QStringLiteral("");
    return value;
}

} // namespace

QSqlQuery runSql(const QSqlDatabase &db, const QString &sql, const QVariantList &values)
{
    // PostgreSQL prepares only queries, not DDL or SET: statements without values run as they are.
    if (values.isEmpty()) {
        QSqlQuery query(db);
        query.setForwardOnly(true);
        if (!query.exec(sql))
            fail(sql, query.lastError());
        return query;
    }
    QSqlQuery query = preparedSql(db, sql);
    execPrepared(query, values);
    return query;
}

QSqlQuery preparedSql(const QSqlDatabase &db, const QString &sql)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        fail(sql, query.lastError());
    return query;
}

void execPrepared(QSqlQuery &query, const QVariantList &values)
{
    for (qsizetype i = 0; i < values.size(); ++i)
        query.bindValue(int(i), bindable(values[i]));
    if (!query.exec())
        fail(query.lastQuery(), query.lastError());
}

QVariant scalarSql(const QSqlDatabase &db, const QString &sql, const QVariantList &values, const QVariant &fallback)
{
    QSqlQuery query = runSql(db, sql, values);
    return query.next() ? query.value(0) : fallback;
}

void insertRows(const QSqlDatabase &db, const QString &table, const QStringList &columns, const QVariantList &rows)
{
    const qsizetype width = columns.size();
    const qsizetype rowCount = rows.size() / width;
    const QString rowMarks = u'(' + QStringList(width, QStringLiteral("?")).join(u',') + u')';
    const QString head = QStringLiteral("INSERT INTO %1 (%2) VALUES ").arg(table, columns.join(u','));
    if (db.driverName() == u"QSQLITE") {
        // The SQLite driver looks up every parameter by name, so long statements cost the square
        // of their length; one prepared row at a time is the fast way there.
        QSqlQuery query = preparedSql(db, head + rowMarks);
        for (qsizetype row = 0; row < rowCount; ++row) {
            for (qsizetype column = 0; column < width; ++column)
                query.bindValue(int(column), bindable(rows[row * width + column]));
            if (!query.exec())
                fail(head, query.lastError());
        }
        return;
    }
    // PostgreSQL: one round trip for many rows.
    const qsizetype rowsPerStatement = std::max<qsizetype>(1, 2000 / width);
    for (qsizetype start = 0; start < rowCount; start += rowsPerStatement) {
        const qsizetype count = std::min(rowsPerStatement, rowCount - start);
        runSql(db, head + QStringList(count, rowMarks).join(u','), rows.mid(start * width, count * width));
    }
}

WriteTransaction::WriteTransaction(QSqlDatabase db, Durability durability)
    : m_db(std::move(db))
    , m_sqlite(m_db.driverName() == u"QSQLITE")
    , m_full(durability == Durability::Full)
{
    if (m_sqlite && m_full)
        runSql(m_db, QStringLiteral("PRAGMA synchronous=FULL"));
    runSql(m_db, m_sqlite ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN"));
    m_open = true;
}

WriteTransaction::~WriteTransaction()
{
    if (!m_open)
        return;
    try {
        runSql(m_db, QStringLiteral("ROLLBACK"));
        restoreSync();
    } catch (...) {
        // A failed rollback leaves nothing to undo: the connection has already ended the transaction.
    }
}

void WriteTransaction::commit()
{
    runSql(m_db, QStringLiteral("COMMIT")); // on failure the transaction stays open for the rollback
    m_open = false;
    restoreSync();
}

void WriteTransaction::restoreSync()
{
    if (m_sqlite && m_full)
        runSql(m_db, QStringLiteral("PRAGMA synchronous=NORMAL"));
}

} // namespace appserver
