/*
 * Turns catalogue items into stok rows with five extra folded search columns and writes them in
 * bulk through insertRows. It then fills the stok_kod code index and, on SQLite only, the stok_ara
 * full-text table, which copies arama back from the rows just written. rowValues, readStockItem,
 * stockSelectList and stockSelectCount all follow the order of stockColumns, so they change
 * together. Pictures sit in stok_resim, with resimvar on the item marking that one exists.
 */
#include "Stock.h"

#include "Sql.h"
#include "TextFold.h"

#include <QSqlQuery>
#include <QVariant>
#include <climits>

namespace appserver {

namespace {

// Thirty columns; readStockItem reads them at offsets 0 to 29 in this order.
const QStringList stockColumns = {
    QStringLiteral("stokno"), QStringLiteral("stokkodu"), QStringLiteral("barkod"),
    QStringLiteral("oem1"), QStringLiteral("oem2"), QStringLiteral("oem3"), QStringLiteral("oem4"),
    QStringLiteral("oemno"), QStringLiteral("adi"), QStringLiteral("digeradi"), QStringLiteral("marka"),
    QStringLiteral("model"), QStringLiteral("finishkod"), QStringLiteral("ureticikodu"),
    QStringLiteral("dpkod"), QStringLiteral("pkod"), QStringLiteral("anagrup"), QStringLiteral("ozelkod"),
    QStringLiteral("birim"), QStringLiteral("kdv"), QStringLiteral("listefiyat"), QStringLiteral("kampfiyat"),
    QStringLiteral("yeni"), QStringLiteral("kampanya"), QStringLiteral("durum1"), QStringLiteral("durum2"),
    QStringLiteral("kalan"), QStringLiteral("alinansiparis"), QStringLiteral("verilensiparis"),
    QStringLiteral("resimvar")};

// Written from the last five values of rowValues, in this order, and never read back by
// readStockItem.
const QStringList searchColumns = {QStringLiteral("kod_k"), QStringLiteral("adi_k"), QStringLiteral("marka_k"),
                                   QStringLiteral("kodlar"), QStringLiteral("arama")};

QVariantList rowValues(const StockItem &s)
{
    return {s.stokno, s.stokkodu, s.barkod, s.oem[0], s.oem[1], s.oem[2], s.oem[3], s.oemno, s.adi,
            s.digeradi, s.marka, s.model, s.finishkod, s.ureticikodu, s.dpkod, s.pkod, s.anagrup,
            s.ozelkod, s.birim, s.kdv, s.listefiyat, s.kampfiyat, int(s.yeni), int(s.kampanya), s.durum1,
            s.durum2, s.kalan, s.alinansiparis, s.verilensiparis, int(s.resimvar),
            foldText(s.stokkodu), foldText(s.adi), foldText(s.marka), codesTextOf(s), searchTextOf(s)};
}

void appendCode(QStringList &codes, const QString &code)
{
    // Codes are folded and their whitespace collapsed before the duplicate check, so spellings
    // that fold alike add one entry. A compact form that differs is added too, so a code typed
    // without separators still matches.
    const QString folded = foldText(code).simplified();
    if (folded.isEmpty() || codes.contains(folded))
        return;
    codes.append(folded);
    const QString compact = compactCode(folded);
    if (compact != folded && !compact.isEmpty())
        codes.append(compact);
}

} // namespace

// Every field that holds a code of the item.
static std::array<const QString *, 9> codeFields(const StockItem &item)
{
    // The pointers refer into `item`, so the array is only usable while that item lives. Their
    // order is the order of the codes in codesTextOf.
    return {&item.stokkodu, &item.barkod, &item.oem[0], &item.oem[1], &item.oem[2], &item.oem[3],
            &item.oemno, &item.finishkod, &item.ureticikodu};
}

QString codesTextOf(const StockItem &item)
{
    QStringList codes;
    for (const QString *code : codeFields(item))
        appendCode(codes, *code);
    return codes.join(u' ');
}

QStringList codeKeysOf(const StockItem &item)
{
    QStringList keys;
    for (const QString *code : codeFields(item)) {
        const QString key = codeKey(*code);
        if (!key.isEmpty() && !keys.contains(key))
            keys.append(key);
    }
    return keys;
}

void indexStockCodes(const QSqlDatabase &db, const QList<StockItem> &items)
{
    QVariantList rows;
    for (const StockItem &item : items) {
        // rows is flat, with two values per entry for the kod and stokno columns. An item without
        // keys adds nothing.
        for (const QString &key : codeKeysOf(item))
            rows << key << item.stokno;
    }
    insertRows(db, QStringLiteral("stok_kod"), {QStringLiteral("kod"), QStringLiteral("stokno")}, rows);
}

QString searchTextOf(const StockItem &item)
{
    QStringList parts{codesTextOf(item)};
    for (const QString &text : {item.adi, item.marka, item.model}) {
        // Name, brand and model follow all the codes. Empty ones are skipped so no double spaces
        // appear.
        const QString folded = foldText(text).simplified();
        if (!folded.isEmpty())
            parts.append(folded);
    }
    return parts.join(u' ');
}

void insertStockItems(const QSqlDatabase &db, const QList<StockItem> &items)
{
    QVariantList rows;
    // Each item adds 35 values, 30 item columns and 5 search columns. On PostgreSQL insertRows
    // therefore fits 2000 / 35 = 57 rows into each statement.
    rows.reserve(items.size() * (stockColumns.size() + searchColumns.size()));
    for (const StockItem &item : items)
        rows += rowValues(item);
    // stok is written before stok_ara below, whose INSERT selects the new rows' arama from it.
    insertRows(db, QStringLiteral("stok"), stockColumns + searchColumns, rows);
    indexStockCodes(db, items);
    if (db.driverName() != u"QSQLITE")
        return;
    constexpr qsizetype chunk = 500;
    for (qsizetype start = 0; start < items.size(); start += chunk) {
        QVariantList numbers;
        // Each chunk of up to 500 items collects its numbers with their minimum and maximum. For
        // example, stokno 1001 to 1500 spans exactly 500 values and takes the BETWEEN form, while
        // any gap falls back to one placeholder per item. The width test widens to qint64 so high
        // - low + 1 cannot overflow int.
        int low = INT_MAX, high = INT_MIN;
        for (qsizetype i = start; i < std::min(items.size(), start + chunk); ++i) {
            numbers.append(items[i].stokno);
            low = std::min(low, items[i].stokno);
            high = std::max(high, items[i].stokno);
        }
        // Numbers are unique, so a range as wide as the chunk holds exactly the new rows.
        if (qint64(high) - low + 1 == numbers.size()) {
            runSql(db, QStringLiteral("INSERT INTO stok_ara (rowid, arama) SELECT stokno, arama FROM stok"
                                      " WHERE stokno BETWEEN ? AND ?"), {low, high});
            continue;
        }
        runSql(db, QStringLiteral("INSERT INTO stok_ara (rowid, arama) SELECT stokno, arama FROM stok WHERE stokno IN (%1)")
                       .arg(QStringList(numbers.size(), QStringLiteral("?")).join(u',')), numbers);
    }
}

QString stockSelectList()
{
    QStringList columns;
    for (const QString &column : stockColumns)
        columns.append(QStringLiteral("s.") + column);
    return columns.join(u',');
}

int stockSelectCount()
{
    return int(stockColumns.size());
}

StockItem readStockItem(const QSqlQuery &q, int f)
{
    // `f` skips columns that a query puts before the stock columns. rankedStock puts its score
    // after them and reads from 0.
    StockItem s;
    s.stokno = q.value(f + 0).toInt();
    s.stokkodu = q.value(f + 1).toString();
    s.barkod = q.value(f + 2).toString();
    for (int i = 0; i < 4; ++i)
        s.oem[i] = q.value(f + 3 + i).toString();
    s.oemno = q.value(f + 7).toString();
    s.adi = q.value(f + 8).toString();
    s.digeradi = q.value(f + 9).toString();
    s.marka = q.value(f + 10).toString();
    s.model = q.value(f + 11).toString();
    s.finishkod = q.value(f + 12).toString();
    s.ureticikodu = q.value(f + 13).toString();
    s.dpkod = q.value(f + 14).toString();
    s.pkod = q.value(f + 15).toString();
    s.anagrup = q.value(f + 16).toString();
    s.ozelkod = q.value(f + 17).toString();
    s.birim = q.value(f + 18).toString();
    s.kdv = q.value(f + 19).toInt();
    s.listefiyat = q.value(f + 20).toDouble();
    s.kampfiyat = q.value(f + 21).toDouble();
    s.yeni = q.value(f + 22).toInt() != 0;
    s.kampanya = q.value(f + 23).toInt() != 0;
    s.durum1 = q.value(f + 24).toInt();
    s.durum2 = q.value(f + 25).toInt();
    s.kalan = q.value(f + 26).toDouble();
    s.alinansiparis = q.value(f + 27).toDouble();
    s.verilensiparis = q.value(f + 28).toDouble();
    s.resimvar = q.value(f + 29).toInt() != 0;
    return s;
}

std::optional<StockItem> findStockItem(const QSqlDatabase &db, int stokno)
{
    QSqlQuery q = runSql(db, QStringLiteral("SELECT %1 FROM stok s WHERE s.stokno = ?").arg(stockSelectList()), {stokno});
    if (!q.next())
        return std::nullopt;
    return readStockItem(q);
}

QList<StockItem> readStockItems(QSqlQuery &query)
{
    QList<StockItem> items;
    while (query.next())
        items.append(readStockItem(query));
    return items;
}

QByteArray stockPicture(const QSqlDatabase &db, int stokno)
{
    // Without a stored picture, scalarSql returns its invalid default, which converts to an empty
    // QByteArray.
    return scalarSql(db, QStringLiteral("SELECT jpeg FROM stok_resim WHERE stokno = ?"), {stokno}).toByteArray();
}

void setStockPicture(const QSqlDatabase &db, int stokno, const QByteArray &jpeg)
{
    // Delete then insert replaces any earlier picture. The three statements run one by one, inside
    // whatever transaction the caller holds.
    runSql(db, QStringLiteral("DELETE FROM stok_resim WHERE stokno = ?"), {stokno});
    runSql(db, QStringLiteral("INSERT INTO stok_resim (stokno, jpeg) VALUES (?, ?)"), {stokno, jpeg});
    runSql(db, QStringLiteral("UPDATE stok SET resimvar = 1 WHERE stokno = ?"), {stokno});
}

} // namespace appserver
