/*
 * Reads the lists a customer picks shipping from: the delivery kinds, the cargo kinds, and the
 * firms of one cargo kind. saveOrder checks the chosen ids against these same tables.
 */
#include "Shipping.h"

#include "Sql.h"

#include <QSqlQuery>
#include <QVariant>

namespace appserver {

namespace {

QList<NamedId> namedIds(const QSqlDatabase &db, const QString &table)
{
    // The table name is spliced into the query as text, so only the fixed names below are passed.
    // Rows sort by sira, with ties broken by id.
    QSqlQuery q = runSql(db, QStringLiteral("SELECT id, adi FROM %1 ORDER BY sira, id").arg(table));
    QList<NamedId> rows;
    while (q.next())
        rows.append({q.value(0).toInt(), q.value(1).toString()});
    return rows;
}

} // namespace

QList<NamedId> deliveryKinds(const QSqlDatabase &db)
{
    return namedIds(db, QStringLiteral("teslim_cinsi"));
}

QList<NamedId> cargoKinds(const QSqlDatabase &db)
{
    return namedIds(db, QStringLiteral("kargo_cinsi"));
}

QList<CargoFirm> cargoFirms(const QSqlDatabase &db, int cargoKind)
{
    // Only the firms of the given kind, by number; an unknown kind yields an empty list.
    QSqlQuery q = runSql(db, QStringLiteral("SELECT sirano, kargocinsi, adi, uyari FROM kargo_firma"
                                            " WHERE kargocinsi = ? ORDER BY sirano"), {cargoKind});
    QList<CargoFirm> rows;
    while (q.next())
        rows.append({q.value(0).toInt(), q.value(1).toInt(), q.value(2).toString(), q.value(3).toString()});
    return rows;
}

} // namespace appserver
