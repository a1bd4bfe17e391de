#include "CustomerBalances.h"

#include "Sql.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

namespace appserver {

QString numberList(const QList<int> &numbers)
{
    QStringList texts;
    texts.reserve(numbers.size());
    for (const int number : numbers)
        texts.append(QString::number(number));
    return texts.join(u',');
}

QHash<int, Balance> customerBalances(const QSqlDatabase &db, const QList<int> &carinos)
{
    QHash<int, Balance> balances;
    if (carinos.isEmpty())
        return balances;
    // The statement's sums, as the view cari_bakiye adds them up, read through the statement's index
    // for just these customers (the view would add up every customer's statement first). A customer
    // without statement lines owes nothing.
    QSqlQuery q = runSql(db, QStringLiteral("SELECT carino, COALESCE(SUM(borc), 0), COALESCE(SUM(alacak), 0) FROM cari_hareket"
                                            " WHERE carino IN (%1) GROUP BY carino")
                                 .arg(numberList(carinos)));
    while (q.next())
        balances.insert(q.value(0).toInt(), {q.value(1).toDouble(), q.value(2).toDouble()});
    return balances;
}

} // namespace appserver
