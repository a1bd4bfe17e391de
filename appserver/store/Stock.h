#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <array>
#include <optional>

class QSqlQuery;

namespace appserver {

// One item of the catalogue as the store keeps it.
struct StockItem {
    int stokno = 0;
    QString stokkodu, barkod;
    std::array<QString, 4> oem;
    QString oemno, adi, digeradi, marka, model, finishkod, ureticikodu, dpkod, pkod, anagrup, ozelkod;
    QString birim = QStringLiteral("ADET");
    int kdv = 20;
    double listefiyat = 0, kampfiyat = 0;
    bool yeni = false, kampanya = false;
    int durum1 = 0, durum2 = 0; // 0 none, 1 in stock, 2 please call, 3 on the way, 4 special order, 5 being procured
    double kalan = 0, alinansiparis = 0, verilensiparis = 0;
    bool resimvar = false;
};

// Inserts items with their folded search columns, many rows per statement.
void insertStockItems(const QSqlDatabase &db, const QList<StockItem> &items);
std::optional<StockItem> findStockItem(const QSqlDatabase &db, int stokno);

// The column list readStockItem expects, for a table aliased "s".
QString stockSelectList();
// Reads the columns of stockSelectList() starting at `first`.
StockItem readStockItem(const QSqlQuery &query, int first = 0);
// Every row the query has left, read from its first column.
QList<StockItem> readStockItems(QSqlQuery &query);
int stockSelectCount();

// What the search index holds for an item: its folded codes (also without separators), name,
// brand and model.
QString searchTextOf(const StockItem &item);
QString codesTextOf(const StockItem &item);
// The item's codes as the code index keeps them (codeKey of each, once).
QStringList codeKeysOf(const StockItem &item);
// Adds `items` to the code index.
void indexStockCodes(const QSqlDatabase &db, const QList<StockItem> &items);

QByteArray stockPicture(const QSqlDatabase &db, int stokno);
void setStockPicture(const QSqlDatabase &db, int stokno, const QByteArray &jpeg);

} // namespace appserver
