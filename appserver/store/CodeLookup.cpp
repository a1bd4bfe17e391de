#include "CodeLookup.h"

#include "Sql.h"
#include "TextFold.h"

namespace appserver {

namespace {

QString byCodeSql()
{
    return QStringLiteral("SELECT %1 FROM stok_kod k JOIN stok s ON s.stokno = k.stokno WHERE k.kod = ?"
                          " ORDER BY s.adi_k, s.stokno LIMIT ?")
        .arg(stockSelectList());
}

// A database whose items came before the code index has an empty one: fill it once, from the
// items' own codes, so it compares exactly as the items are indexed from then on.
void fillCodeIndex(Store &store)
{
    const QSqlDatabase db = store.database();
    if (scalarSql(db, QStringLiteral("SELECT 1 FROM stok_kod LIMIT 1")).isValid()
        || !scalarSql(db, QStringLiteral("SELECT 1 FROM stok LIMIT 1")).isValid())
        return;
    WriteTransaction transaction(db);
    if (scalarSql(db, QStringLiteral("SELECT 1 FROM stok_kod LIMIT 1")).isValid())
        return; // another call filled it meanwhile
    QSqlQuery query = runSql(db, QStringLiteral("SELECT %1 FROM stok s").arg(stockSelectList()));
    indexStockCodes(db, readStockItems(query));
    transaction.commit();
}

} // namespace

QList<QList<StockItem>> findByCodes(Store &store, const QStringList &codes, int maxPerCode)
{
    fillCodeIndex(store);
    const QSqlDatabase db = store.database();
    QSqlQuery &byCode = reusedQuery(db, byCodeSql());
    QList<QList<StockItem>> found;
    found.reserve(codes.size());
    for (const QString &code : codes) {
        QList<StockItem> items;
        const QString key = codeKey(code);
        if (!key.isEmpty() && maxPerCode > 0) {
            execPrepared(byCode, {key, maxPerCode});
            items = readStockItems(byCode);
            byCode.finish();
        }
        found.append(items);
    }
    return found;
}

} // namespace appserver
