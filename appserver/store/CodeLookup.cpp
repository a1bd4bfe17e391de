#include "CodeLookup.h"

#include "Sql.h"
#include "TextFold.h"

namespace appserver {

namespace {

constexpr int minTrigramCode = 3;

// An item's codes are kept as one blank-separated list, each also without its separators, so a
// whole code is a word of that list. The text index narrows the rows first.
QString byIndexSql(DatabaseKind backend)
{
    if (backend == DatabaseKind::SQLite)
        return QStringLiteral(
            "SELECT %1 FROM stok_ara JOIN stok s ON s.stokno = stok_ara.rowid"
            " WHERE stok_ara MATCH ? AND instr(' ' || s.kodlar || ' ', ?) > 0 ORDER BY s.adi_k, s.stokno LIMIT ?")
            .arg(stockSelectList());
    return QStringLiteral(
        "SELECT %1 FROM stok s WHERE s.arama LIKE ? ESCAPE '\\'"
        " AND strpos(' ' || s.kodlar || ' ', CAST(? AS TEXT)) > 0 ORDER BY s.adi_k, s.stokno LIMIT ?")
        .arg(stockSelectList());
}

QString shortCodeSql()
{
    return QStringLiteral("SELECT %1 FROM stok s WHERE s.kod_k = ? OR s.barkod = ? ORDER BY s.adi_k, s.stokno LIMIT ?")
        .arg(stockSelectList());
}

QVariantList byIndexValues(DatabaseKind backend, const QString &key, int limit)
{
    const QString pattern = backend == DatabaseKind::SQLite ? u'"' + key + u'"' : u'%' + likeEscaped(key) + u'%';
    return {pattern, QString(u' ' + key + u' '), limit};
}

} // namespace

QList<QList<StockItem>> findByCodes(Store &store, const QStringList &codes, int maxPerCode)
{
    const QSqlDatabase db = store.database();
    QSqlQuery &byIndex = reusedQuery(db, byIndexSql(store.backend()));
    QSqlQuery &byShortCode = reusedQuery(db, shortCodeSql());
    QList<QList<StockItem>> found;
    found.reserve(codes.size());
    for (const QString &code : codes) {
        QList<StockItem> items;
        const QString key = codeKey(code);
        if (!key.isEmpty() && maxPerCode > 0) {
            QSqlQuery &query = key.size() >= minTrigramCode ? byIndex : byShortCode;
            execPrepared(query, key.size() >= minTrigramCode ? byIndexValues(store.backend(), key, maxPerCode)
                                                            : QVariantList{key, key, maxPerCode});
            while (query.next())
                items.append(readStockItem(query));
            query.finish();
        }
        found.append(items);
    }
    return found;
}

} // namespace appserver
