#pragma once

#include "Seeding.h"

#include "appserver/store/OrderState.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <optional>

// Writers of order history and account data shared by the demo world and the test fixture. They
// collect rows and write each table with bulk inserts, numbering orders, lines, invoices,
// collections and card payments themselves so the rows can name each other.
namespace appserver::seeding {

struct SeedLine {
    int stokno = 0;
    QString barkod, stokadi;
    double miktar = 0, birimfiyat = 0;
    int kdv = 20;
    Rates rates{};
    double teslimedilen = 0, iptal = 0;
    std::optional<double> ilkfiyat; // the price as ordered, for a line whose price was changed
};

struct SeedOrder {
    int carino = 0, verenid = 0;
    QDateTime tarih;
    int teslimid = 1, kargoid = 1, kargofirma = 1;
    QString aciklama, alannotu, saticinotu;
    OrderState durum = OrderState::Received;
    QList<SeedLine> lines;
};

struct SeedEntry {
    QString cins;
    double tutar = 0;
    QDate vade;
    QString aciklama, ref;
};

class HistoryWriter
{
public:
    explicit HistoryWriter(QSqlDatabase db);

    int addOrder(const SeedOrder &order);
    // Records that `user` changed an order line to what `line` holds now.
    void addChange(int lineSirano, const SeedLine &line, const QString &islem, int user, const QDateTime &when);
    // The number of the order's first line; its other lines follow in order.
    int firstLineOf(int idno) const { return m_firstLine.value(idno); }
    // The invoice of what was delivered of the order's lines: its lines become stock movements and
    // its total with VAT a debit on the statement. Returns the total.
    double addInvoice(const SeedOrder &order, int idno, const QDate &date, const QString &turadi, int vadegun,
                      const QString &satici);
    // A collection ('Tahsilat', a credit) or a payment to the customer ('Tediye', a debit).
    void addCollection(int carino, const QDate &date, const QString &turu, const QList<SeedEntry> &entries);
    // A card payment through the virtual point of sale and its collection.
    void addCardPayment(int carino, const QDateTime &when, double tutar, const QString &holder, const QString &last4);
    void addStatementLine(int carino, const QDate &date, const QString &turadi, const QString &evrak, double borc,
                          double alacak, const QString &aciklama, int belgeno);

    // Writes everything collected, once; on PostgreSQL the key generators then continue after the
    // numbers used here.
    void write();

private:
    int addCollectionNumbered(int carino, const QDate &date, const QString &turu, const QString &evrak,
                              const QList<SeedEntry> &entries, const QString &saat, int sanalposno);

    QSqlDatabase m_db;
    int m_nextOrder, m_nextLine, m_nextInvoice, m_nextCollection, m_nextPayment;
    QHash<int, int> m_firstLine;
    QVariantList m_orders, m_lines, m_changes, m_invoices, m_collections, m_entries, m_payments, m_statement;
    QList<Movement> m_movements;
};

} // namespace appserver::seeding
