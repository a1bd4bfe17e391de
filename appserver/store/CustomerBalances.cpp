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
    QSqlQuery q = runSql(db, QStringLiteral("SELECT carino, borc, alacak FROM cari_bakiye WHERE carino IN (%1)")
                                 .arg(numberList(carinos)));
    while (q.next())
        balances.insert(q.value(0).toInt(), {q.value(1).toDouble(), q.value(2).toDouble()});
    return balances;
}

} // namespace appserver
