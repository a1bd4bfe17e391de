#include "StockSearch.h"

#include "Sql.h"
#include "TextFold.h"

#include <QSqlQuery>

namespace appserver {

namespace {

constexpr int minTrigramWord = 3;

// Ranks a row against the first word; appends the values it binds.
QString scoreSql(DatabaseKind backend, const QString &word, const QString &compact, QVariantList &values)
{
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
    return u'"' + word.replace(u'"', QStringLiteral("\"\"")) + u'"';
}

// The part of the WHERE clause that finds candidates, with its values appended to `values`.
QString candidatesSql(DatabaseKind backend, const QStringList &words, QVariantList &values, QString *from)
{
    QStringList longWords, shortWords;
    for (const QString &word : words)
        (word.size() >= minTrigramWord ? longWords : shortWords).append(word);

    QStringList conditions;
    *from = QStringLiteral("stok s");
    if (backend == DatabaseKind::PostgreSQL) {
        if (!longWords.isEmpty()) {
            for (const QString &word : words) {
                conditions.append(QStringLiteral("s.arama LIKE ? ESCAPE '\\'"));
                values.append(QString(u'%' + likeEscaped(word) + u'%'));
            }
            return conditions.join(QStringLiteral(" AND "));
        }
        const QString prefix = QString(likeEscaped(words.first()) + u'%');
        conditions.append(QStringLiteral("(s.kod_k LIKE ? ESCAPE '\\' OR s.adi_k LIKE ? ESCAPE '\\'"
                                         " OR s.marka_k LIKE ? ESCAPE '\\' OR s.barkod = ?)"));
        values << prefix << prefix << prefix << words.first();
        for (qsizetype i = 1; i < words.size(); ++i) {
            conditions.append(QStringLiteral("strpos(s.arama, CAST(? AS TEXT)) > 0"));
            values.append(words[i]);
        }
        return conditions.join(QStringLiteral(" AND "));
    }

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
    // Upper bound of the prefix range: every text starting with the prefix sorts below it.
    const QString low = words.first();
    const QString high = low + QChar(0xFFFF);
    conditions.append(QStringLiteral("((s.kod_k >= ? AND s.kod_k < ?) OR (s.adi_k >= ? AND s.adi_k < ?)"
                                     " OR (s.marka_k >= ? AND s.marka_k < ?) OR s.barkod = ?)"));
    values << low << high << low << high << low << high << low;
    for (qsizetype i = 1; i < words.size(); ++i) {
        conditions.append(QStringLiteral("instr(s.arama, ?) > 0"));
        values.append(words[i]);
    }
    return conditions.join(QStringLiteral(" AND "));
}

} // namespace

QList<StockItem> searchStock(Store &store, const QString &text, int maxRows, int maxCandidates)
{
    const QStringList words = searchWords(text);
    if (words.isEmpty() || maxRows <= 0)
        return {};
    const QString first = words.first();
    const QString compact = compactCode(first).isEmpty() ? first : compactCode(first);

    QVariantList values;
    const QString score = scoreSql(store.backend(), first, compact, values);
    QString from;
    const QString where = candidatesSql(store.backend(), words, values, &from);
    QString source = QStringLiteral("%1 WHERE %2").arg(from, where);
    if (maxCandidates > 0) {
        source = QStringLiteral("(SELECT s.* FROM %1 LIMIT ?) s").arg(source);
        values.append(maxCandidates);
    }
    values.append(maxRows);
    const QString sql = QStringLiteral("SELECT %1, %2 AS skor FROM %3 ORDER BY skor, s.adi_k, s.stokno LIMIT ?")
                            .arg(stockSelectList(), score, source);
    QSqlQuery query = runSql(store.database(), sql, values);
    QList<StockItem> items;
    while (query.next())
        items.append(readStockItem(query));
    return items;
}

} // namespace appserver
