#include "StockSuggest.h"

#include "Sql.h"
#include "StockSearch.h"
#include "TextFold.h"

#include <QSet>
#include <QSqlQuery>

namespace appserver {

namespace {

constexpr int rankedCandidates = 500;

// Up to `count` items whose `column` starts with `prefix`, in the column's order, so the index on
// the column hands them out without looking at the rest of the catalogue.
QList<StockItem> startingWith(Store &store, QLatin1StringView column, const QString &prefix, int count)
{
    QVariantList values;
    const QString where = startsWithSql(store.backend(), QStringLiteral("s.") + column, prefix, values);
    values << count;
    QSqlQuery query = runSql(store.database(),
                             QStringLiteral("SELECT %1 FROM stok s WHERE %2 ORDER BY s.%3, s.stokno LIMIT ?")
                                 .arg(stockSelectList(), where, column),
                             values);
    return readStockItems(query);
}

class Suggestions
{
public:
    explicit Suggestions(int count) : m_count(count) {}
    bool full() const { return m_items.size() >= m_count; }
    void add(QList<StockItem> items)
    {
        for (StockItem &item : items) {
            if (full())
                return;
            if (!m_taken.contains(item.stokno)) {
                m_taken.insert(item.stokno);
                m_items.append(std::move(item));
            }
        }
    }
    QList<StockItem> take() { return std::move(m_items); }

private:
    int m_count;
    QSet<int> m_taken;
    QList<StockItem> m_items;
};

} // namespace

QList<StockItem> suggestStock(Store &store, const QString &text, int count)
{
    const QStringList words = searchWords(text);
    if (words.isEmpty() || count <= 0)
        return {};
    const QString phrase = words.join(u' ');
    // Codes and barcodes hold no blanks; names and brands are matched by the whole phrase.
    QList<QLatin1StringView> columns;
    if (words.size() == 1)
        columns << QLatin1StringView("kod_k") << QLatin1StringView("barkod");
    columns << QLatin1StringView("adi_k") << QLatin1StringView("marka_k");

    Suggestions suggestions(count);
    for (QLatin1StringView column : columns) {
        if (suggestions.full())
            break;
        suggestions.add(startingWith(store, column, phrase, count));
    }
    // Then the text anywhere, ranked as the search ranks; a fragment as common as "FIL" matches a
    // good part of the catalogue, so only a bounded share of the matches is ranked.
    if (!suggestions.full())
        suggestions.add(searchStock(store, text, 2 * count, rankedCandidates));
    return suggestions.take();
}

} // namespace appserver
