/*
 * Searches the catalogue with one statement built from the folded words of the text: candidatesSql
 * narrows the rows, scoreSql ranks them in tiers 0 to 4, and rankedStock joins both. All of them
 * append to one QVariantList, which must grow in the order the '?' marks appear in the final text.
 * searchStock first asks the store's rankedSearches for a remembered order of stock numbers and,
 * on a hit, only re-reads those rows.
 */
#include "StockSearch.h"

#include "Sql.h"
#include "TextFold.h"

#include <QHash>
#include <QSqlQuery>

namespace appserver {

QString startsWithSql(DatabaseKind backend, const QString &column, const QString &prefix, QVariantList &values)
{
    if (backend == DatabaseKind::SQLite) {
        // Every text that starts with the prefix sorts from it up to, not including, this bound.
        values << prefix << QString(prefix + QChar(0xFFFF));
        return QStringLiteral("(%1 >= ? AND %1 < ?)").arg(column);
    }
    // The pattern is the escaped prefix plus %, and ESCAPE names backslash as the character the
    // escaped text is read with.
    values.append(QString(likeEscaped(prefix) + u'%'));
    return QStringLiteral("%1 LIKE ? ESCAPE '\\'").arg(column);
}

namespace {

// Words this long or longer take the full-text or trigram path. Shorter ones match only as
// prefixes or as contained text.
constexpr int minTrigramWord = 3;

// Ranks a row against the first word; appends the values it binds.
QString scoreSql(DatabaseKind backend, const QString &word, const QString &compact, QVariantList &values)
{
    // Values are appended one per '?' in order: eight on SQLite, where length(?) repeats the word,
    // and six on PostgreSQL. The spaces around kodlar and the word make tier 0 a whole-code match:
    // abc misses it against kodlar "abc12 x9" but reaches tier 2 by containment.
    if (backend == DatabaseKind::SQLite) {
        values << word << compact << word << word << word << word << word << word;
        return QStringLiteral(
            "CASE WHEN instr(' ' || s.kodlar || ' ', ' ' || ? || ' ') > 0"
            " OR instr(' ' || s.kodlar || ' ', ' ' || ? || ' ') > 0 THEN 0"
            " WHEN substr(s.kod_k, 1, length(?)) = ? THEN 1"
            " WHEN instr(s.kodlar, ?) > 0 THEN 2"
            " WHEN substr(s.adi_k, 1, length(?)) = ? OR s.marka_k = ? THEN 3 ELSE 4 END");
    }
    values << word << compact << word << word << word << word;
    return QStringLiteral(
        "CASE WHEN strpos(' ' || s.kodlar || ' ', ' ' || CAST(? AS TEXT) || ' ') > 0"
        " OR strpos(' ' || s.kodlar || ' ', ' ' || CAST(? AS TEXT) || ' ') > 0 THEN 0"
        " WHEN starts_with(s.kod_k, CAST(? AS TEXT)) THEN 1"
        " WHEN strpos(s.kodlar, CAST(? AS TEXT)) > 0 THEN 2"
        " WHEN starts_with(s.adi_k, CAST(? AS TEXT)) OR s.marka_k = CAST(? AS TEXT) THEN 3 ELSE 4 END");
}

QString ftsPhrase(QString word)
{
    // Doubles inner quotes and wraps the word in quotes, so MATCH reads it as one string: ab"c
    // becomes "ab""c".
    return u'"' + word.replace(u'"', QStringLiteral("\"\"")) + u'"';
}

// The part of the WHERE clause that finds candidates, with its values appended to `values`.
QString candidatesSql(DatabaseKind backend, const QStringList &words, QVariantList &values, QString *from)
{
    // words must not be empty, because the short-word branch reads words.first().
    QStringList longWords, shortWords;
    for (const QString &word : words)
        (word.size() >= minTrigramWord ? longWords : shortWords).append(word);

    QStringList conditions;
    *from = QStringLiteral("stok s");
    // On PostgreSQL a single long word puts every word, short ones included, into a LIKE '%word%'
    // test on arama.
    if (backend == DatabaseKind::PostgreSQL && !longWords.isEmpty()) {
        for (const QString &word : words) {
            conditions.append(QStringLiteral("s.arama LIKE ? ESCAPE '\\'"));
            values.append(QString(u'%' + likeEscaped(word) + u'%'));
        }
        return conditions.join(QStringLiteral(" AND "));
    }
    // On SQLite the long words go into one MATCH on stok_ara as space-separated phrases, joined to
    // stok by rowid. Each short word must still appear in arama.
    if (!longWords.isEmpty()) {
        *from = QStringLiteral("stok_ara JOIN stok s ON s.stokno = stok_ara.rowid");
        QStringList phrases;
        for (const QString &word : longWords)
            phrases.append(ftsPhrase(word));
        conditions.append(QStringLiteral("stok_ara MATCH ?"));
        values.append(phrases.join(u' '));
        for (const QString &word : shortWords) {
            conditions.append(QStringLiteral("instr(s.arama, ?) > 0"));
            values.append(word);
        }
        return conditions.join(QStringLiteral(" AND "));
    }
    // Only short words: the first as the start of a code, name or brand, or as a whole barcode.
    const QString &first = words.first();
    QStringList starts;
    for (const QString &column : {QStringLiteral("s.kod_k"), QStringLiteral("s.adi_k"), QStringLiteral("s.marka_k")})
        starts.append(startsWithSql(backend, column, first, values));
    // Values follow the text: the six prefix bounds on SQLite or the three patterns on PostgreSQL,
    // then the barcode.
    conditions.append(QStringLiteral("(%1 OR s.barkod = ?)").arg(starts.join(QStringLiteral(" OR "))));
    values.append(first);
    const QString contains = backend == DatabaseKind::SQLite ? QStringLiteral("instr(s.arama, ?) > 0")
                                                             : QStringLiteral("strpos(s.arama, CAST(? AS TEXT)) > 0");
    for (qsizetype i = 1; i < words.size(); ++i) {
        conditions.append(contains);
        values.append(words[i]);
    }
    return conditions.join(QStringLiteral(" AND "));
}

// The items of `order` as they are now, in that order; an item gone since is left out.
QList<StockItem> stockInOrder(const QSqlDatabase &db, const QList<int> &order)
{
    QStringList numbers;
    numbers.reserve(order.size());
    for (const int stokno : order)
        numbers.append(QString::number(stokno));
    // The numbers are written into the statement as text, so no values are bound. The hash
    // restores the remembered order, which IN does not keep.
    QSqlQuery query = runSql(db, QStringLiteral("SELECT %1 FROM stok s WHERE s.stokno IN (%2)")
                                     .arg(stockSelectList(), numbers.join(u',')), {});
    QHash<int, StockItem> found;
    for (StockItem &item : readStockItems(query))
        found.insert(item.stokno, std::move(item));
    QList<StockItem> items;
    items.reserve(order.size());
    for (const int stokno : order) {
        const auto item = found.find(stokno);
        if (item != found.end())
            items.append(std::move(*item));
    }
    return items;
}

QList<StockItem> rankedStock(Store &store, const QStringList &words, int maxRows, int maxCandidates)
{
    const QString first = words.first();
    const QString compact = compactCode(first).isEmpty() ? first : compactCode(first);

    QVariantList values;
    const QString score = scoreSql(store.backend(), first, compact, values);
    QString from;
    const QString where = candidatesSql(store.backend(), words, values, &from);
    QString source = QStringLiteral("%1 WHERE %2").arg(from, where);
    // The inner LIMIT caps how many matching rows reach ranking, before ORDER BY. Its value
    // follows every WHERE value and precedes maxRows, as the '?' marks do.
    if (maxCandidates > 0) {
        source = QStringLiteral("(SELECT s.* FROM %1 LIMIT ?) s").arg(source);
        values.append(maxCandidates);
    }
    values.append(maxRows);
    const QString sql = QStringLiteral("SELECT %1, %2 AS skor FROM %3 ORDER BY skor, s.adi_k, s.stokno LIMIT ?")
                            .arg(stockSelectList(), score, source);
    QSqlQuery query = runSql(store.database(), sql, values);
    return readStockItems(query);
}

} // namespace

QList<StockItem> searchStock(Store &store, const QString &text, int maxRows, int maxCandidates)
{
    const QStringList words = searchWords(text);
    if (words.isEmpty() || maxRows <= 0)
        return {};
    // Newlines separate the words, maxRows and maxCandidates, e.g. "abc def\n50\n0", so different
    // limits never share an order.
    const QString key = QStringLiteral("%1\n%2\n%3").arg(words.join(u' ')).arg(maxRows).arg(maxCandidates);
    if (const std::optional<QList<int>> order = store.rankedSearches().find(key))
        return stockInOrder(store.database(), *order);
    QList<StockItem> items = rankedStock(store, words, maxRows, maxCandidates);
    // Only a search that fills its answer ranked enough matches to be worth remembering; a narrow
    // one, such as a part's code, ranks a handful and is asked afresh every time.
    if (items.size() >= maxRows) {
        QList<int> order;
        order.reserve(items.size());
        for (const StockItem &item : items)
            order.append(item.stokno);
        store.rankedSearches().keep(key, std::move(order));
    }
    return items;
}

} // namespace appserver
