/*
 * Brings a schema up to date from SQL scripts compiled into the resources, one folder per backend.
 * migrate takes each file's version from its name prefix. For each version above the recorded one,
 * it runs the file's statements and records the version, in one transaction per file.
 */
#include "Migrations.h"

#include "Sql.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <stdexcept>

namespace appserver {

namespace {

QString migrationFolder(DatabaseKind backend)
{
    return backend == DatabaseKind::SQLite ? QStringLiteral(":/appserver/store/sql/sqlite")
                                      : QStringLiteral(":/appserver/store/sql/postgresql");
}

QStringList migrationFiles(DatabaseKind backend)
{
    // Files are sorted by name, so version order follows file order only while the numbers have
    // equal width, as with zero-padded prefixes.
    QStringList files = QDir(migrationFolder(backend)).entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
    if (files.isEmpty())
        throw std::runtime_error("The schema files are missing from the program");
    return files;
}

QString readScript(DatabaseKind backend, const QString &file)
{
    QFile f(migrationFolder(backend) + u'/' + file);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("Cannot read %1").arg(f.fileName()).toStdString());
    return QString::fromUtf8(f.readAll());
}

int fileVersion(const QString &file)
{
    bool ok = false;
    // The text before the first underscore is the version, so 012_init.sql gives 12; a missing
    // number, or a number of 0 or less, throws.
    const int version = file.section(u'_', 0, 0).toInt(&ok);
    if (!ok || version <= 0)
        throw std::runtime_error(QStringLiteral("Badly numbered schema file %1").arg(file).toStdString());
    return version;
}

} // namespace

QStringList splitStatements(const QString &script)
{
    QStringList statements;
    QString current;
    bool inBody = false;
    const QStringList lines = script.split(u'\n');
    for (const QString &raw : lines) {
        const QString line = raw.trimmed();
        // Blank lines, and comment lines outside a trigger body, are dropped; the raw lines keep
        // their indentation in the statement.
        if (line.isEmpty() || (!inBody && line.startsWith(u"--")))
            continue;
        current += raw + u'\n';
        if (!inBody && line.endsWith(u"BEGIN", Qt::CaseInsensitive)) {
            inBody = true;
            continue;
        }
        // Inside a body only a line that is exactly END; closes the statement, so semicolons
        // within the body do not split it.
        const bool ends = inBody ? line.compare(u"END;", Qt::CaseInsensitive) == 0 : line.endsWith(u';');
        if (ends) {
            QString statement = current.trimmed();
            // An ordinary statement loses its final ';', while a trigger keeps its closing END;.
            if (!inBody)
                statement.chop(1);
            statements.append(statement);
            current.clear();
            inBody = false;
        }
    }
    if (!current.trimmed().isEmpty())
        throw std::runtime_error("A schema file ends inside a statement");
    return statements;
}

int currentSchemaVersion(const QSqlDatabase &db)
{
    return scalarSql(db, QStringLiteral("SELECT COALESCE(MAX(version), 0) FROM schema_version"), {}, 0).toInt();
}

int migrationCount(DatabaseKind backend)
{
    return fileVersion(migrationFiles(backend).constLast());
}

void migrate(const QSqlDatabase &db, DatabaseKind backend)
{
    // Servers starting at once on one PostgreSQL database call this under a StartupLock.
    runSql(db, QStringLiteral("CREATE TABLE IF NOT EXISTS schema_version ("
                              "version INTEGER PRIMARY KEY, applied TEXT NOT NULL)"));
    for (const QString &file : migrationFiles(backend)) {
        const int version = fileVersion(file);
        WriteTransaction transaction(db);
        // The recorded version is read again inside each file's transaction, so a file that has
        // already been applied is skipped.
        if (currentSchemaVersion(db) >= version)
            continue;
        for (const QString &statement : splitStatements(readScript(backend, file)))
            runSql(db, statement);
        runSql(db, QStringLiteral("INSERT INTO schema_version (version, applied) VALUES (?, ?)"),
               {version, QDateTime::currentDateTimeUtc().toString(Qt::ISODate)});
        transaction.commit();
    }
}

} // namespace appserver
