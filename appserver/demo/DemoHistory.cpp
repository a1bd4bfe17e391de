/*
 * Generates each customer's order, invoice and payment history. seedHistory loads the orderable
 * items, users and accounts, then CustomerHistory walks the accounts in carino order. Each account
 * gets an optional opening balance, 40 to 47 dated orders whose newest ten are still in progress,
 * and periodic collections against the debits those produced. Every row goes through one
 * HistoryWriter, written once at the end; two UPDATEs then carry open quantities into stok and
 * balances into cari. All randomness comes from the one generator.
 */
#include "DemoHistory.h"

#include "HistorySeeding.h"

#include "appserver/store/Sql.h"
#include "appserver/store/Statement.h"

#include <QSqlQuery>
#include <algorithm>

namespace appserver {

namespace {

using namespace seeding;

// fiyat holds the campaign price when the item is on campaign, otherwise the list price.
struct Item {
    int stokno = 0, kdv = 20;
    QString barkod, adi;
    double fiyat = 0;
};

struct Account {
    // dealer is the sirano of the user tied to this customer, or 0.
    int carino = 0, dealer = 0;
    QString yetkili, temsilci;
};

struct People {
    QList<Account> accounts;
    int changer = 0; // the representative who changes orders
    QList<int> representatives;
};

// Orders draw from every 50th item, so items share their history across customers.
QList<Item> orderedItems(const QSqlDatabase &db)
{
    // Only stokno 7, 57, 107 and so on qualify.
    QSqlQuery q = runSql(db, QStringLiteral(
        "SELECT stokno, kdv, barkod, adi, CASE WHEN kampanya <> 0 THEN kampfiyat ELSE listefiyat END FROM stok"
        " WHERE stokno % 50 = 7 ORDER BY stokno"));
    QList<Item> items;
    while (q.next())
        items.append({q.value(0).toInt(), q.value(1).toInt(), q.value(2).toString(), q.value(3).toString(),
                      q.value(4).toDouble()});
    return items;
}

People people(const QSqlDatabase &db)
{
    People p;
    QSqlQuery users = runSql(db, QStringLiteral("SELECT sirano, musteritipi, COALESCE(carino, 0) FROM kullanici ORDER BY sirano"));
    QHash<int, int> dealers;
    while (users.next()) {
        const int type = users.value(1).toInt();
        // Types 1 and 2 both count as representatives. The first type 2 user in sirano order
        // becomes the changer, which stays 0 if there is none.
        if (type == 1 || type == 2)
            p.representatives.append(users.value(0).toInt());
        if (type == 2 && p.changer == 0)
            p.changer = users.value(0).toInt();
        if (users.value(2).toInt() > 0)
            dealers.insert(users.value(2).toInt(), users.value(0).toInt());
    }
    QSqlQuery q = runSql(db, QStringLiteral(
        "SELECT c.carino, c.yetkili, COALESCE(t.adi, '') FROM cari c LEFT JOIN temsilci t ON t.temsilcino = c.temsilcino"
        " ORDER BY c.carino"));
    while (q.next())
        p.accounts.append({q.value(0).toInt(), dealers.value(q.value(0).toInt()), q.value(1).toString(), q.value(2).toString()});
    return p;
}

double money(double value)
{
    return roundMoney(value);
}

// The newest orders go through every state; older ones have been shipped.
OrderState stateFor(int newestFirst)
{
    static const OrderState recent[] = {OrderState::Received, OrderState::Received, OrderState::Approved,
                                        OrderState::Approved, OrderState::Seen, OrderState::Seen,
                                        OrderState::PartlyPrepared, OrderState::PartlyPrepared,
                                        OrderState::Prepared, OrderState::Prepared};
    // Indices 0 to 9 give two orders to each state from Received to Prepared; index 10 onward is
    // Shipped.
    return newestFirst < 10 ? recent[newestFirst] : OrderState::Shipped;
}

// Four of the eight are empty, so about half the orders carry no note.
const char16_t *const notes[] = {u"", u"", u"Acil lütfen", u"Kargoya öğleden önce verilsin", u"Faturayı e-posta ile gönderin",
                                 u"", u"Eksik parça varsa haber verin", u""};

// Holds references only, so the writer, generator, items and people must outlive it.
class CustomerHistory
{
public:
    CustomerHistory(HistoryWriter &writer, QRandomGenerator &random, const QList<Item> &items, const People &people,
                    const QDate &today)
        : w(writer), r(random), items(items), who(people), today(today)
    {
    }

    void seed(const Account &a)
    {
        const QDate start = today.addDays(-540);
        QList<QPair<QDate, double>> debits;
        // One customer in three has no opening balance. The rest get 500 to 5000, booked on the
        // start day and counted as the first debit.
        const double opening = r.bounded(3) == 0 ? 0 : money(500 + r.generateDouble() * 4500);
        if (opening > 0) {
            w.addStatementLine(a.carino, start, openingKind, QStringLiteral("DVR-%1").arg(a.carino), opening, 0,
                               QStringLiteral("Açılış bakiyesi"), 0);
            debits.append({start, opening});
        }
        const int count = 40 + int(r.bounded(8));
        QList<QDateTime> dates;
        for (int i = 0; i < count; ++i)
            dates.append(QDateTime(start.addDays(1 + int(r.bounded(535))), QTime(8 + int(r.bounded(10)), int(r.bounded(60)))));
        // Sorted newest first so index i matches stateFor(i).
        std::sort(dates.begin(), dates.end(), std::greater<>());
        // The newest ten are still in progress; keep them in the last weeks.
        for (int i = 0; i < count; ++i) {
            if (i < 10)
                dates[i] = QDateTime(today.addDays(-i * 2 - int(r.bounded(2))), dates[i].time());
            order(a, dates[i], stateFor(i), debits);
        }
        collect(a, start, debits);
    }

private:
    SeedLine line(OrderState state)
    {
        const Item &item = items[int(r.bounded(quint32(items.size())))];
        SeedLine l;
        l.stokno = item.stokno;
        l.barkod = item.barkod;
        l.stokadi = item.adi;
        l.kdv = item.kdv;
        l.miktar = 1 + r.bounded(8);
        l.birimfiyat = item.fiyat;
        // Quantity is 1 to 8. The first discount is 0, 5, 10, 15 or 20, and the second is 5 in one
        // line of three.
        l.rates = {double(5 * r.bounded(5)), r.bounded(3) == 0 ? 5.0 : 0.0, 0, 0};
        if (state == OrderState::Shipped)
            l.teslimedilen = r.bounded(8) == 0 ? std::floor(l.miktar / 2) : l.miktar; // some shipped short
        return l;
    }

    void order(const Account &a, const QDateTime &when, OrderState state, QList<QPair<QDate, double>> &debits)
    {
        SeedOrder o;
        o.carino = a.carino;
        // A linked dealer places two orders in three. Otherwise one of the first two
        // representatives does, and QList::value gives 0 if that index is missing.
        o.verenid = a.dealer > 0 && r.bounded(3) ? a.dealer : who.representatives.value(int(r.bounded(2)));
        o.tarih = when;
        o.teslimid = 1 + int(r.bounded(4));
        static const int firms[][2] = {{1, 1}, {1, 2}, {1, 3}, {2, 4}, {4, 5}, {4, 6}};
        const auto &firm = firms[r.bounded(6)];
        o.kargoid = firm[0];
        o.kargofirma = firm[1];
        o.aciklama = QString::fromUtf16(notes[r.bounded(8)]);
        // The taker's note is dated the day after ordering.
        if (state >= OrderState::Seen)
            o.alannotu = QStringLiteral("Siparişiniz %1 tarihinde işleme alındı.").arg(when.date().addDays(1).toString(QStringLiteral("dd.MM.yyyy")));
        if (r.bounded(6) == 0)
            o.saticinotu = QStringLiteral("Fiyatlar %1 listesindendir.").arg(when.date().toString(QStringLiteral("MM.yyyy")));
        o.durum = state;
        const int lines = 1 + int(r.bounded(6));
        QList<int> changed;
        for (int i = 0; i < lines; ++i) {
            SeedLine l = line(state);
            if (r.bounded(20) == 0) {
                // Changed after ordering: a lower price, or a balance withdrawn.
                if (state != OrderState::Shipped && r.bounded(2)) {
                    l.iptal = l.miktar - l.teslimedilen;
                } else {
                    l.ilkfiyat = l.birimfiyat;
                    l.birimfiyat = money(l.birimfiyat * 0.9);
                }
                changed.append(i);
            }
            o.lines.append(l);
        }
        // The order is written first because its changes need its id. Line ids are taken as
        // consecutive from firstLineOf, so change i points at line i, stamped five hours after
        // ordering by the changer.
        const int idno = w.addOrder(o);
        for (const int i : changed) {
            const SeedLine &l = o.lines[i];
            w.addChange(w.firstLineOf(idno) + i, l, l.ilkfiyat ? QStringLiteral("Fiyat Değişikliği") : QStringLiteral("Bakiye Silme"),
                        who.changer, when.addSecs(3600 * 5));
        }
        if (state == OrderState::Shipped) {
            const QDate date = when.date().addDays(1 + int(r.bounded(3)));
            // One invoice in five uses the wholesale kind; terms are 30, 60 or 90 days.
            const QString kind = r.bounded(5) == 0 ? QStringLiteral("Toptan Satış Faturası") : salesInvoice;
            const double total = w.addInvoice(o, idno, date, kind, 30 * (1 + int(r.bounded(3))), a.temsilci);
            // Only a positive invoice total becomes a debit to collect.
            if (total > 0)
                debits.append({date, total});
        }
    }

    // Every month or so the customer pays most of what it owed a month before; now and then the
    // wholesaler pays something back.
    void collect(const Account &a, const QDate &start, QList<QPair<QDate, double>> debits)
    {
        // The debits are a copy, sorted by date so one pass can take them in order.
        std::sort(debits.begin(), debits.end());
        double owed = 0, paid = 0;
        qsizetype next = 0;
        // Collection days start a month in and step 25 to 44 days until today.
        for (QDate d = start.addDays(30); d < today; d = d.addDays(25 + int(r.bounded(20)))) {
            // Invoices are paid once they are a month old or so.
            for (; next < debits.size() && debits[next].first <= d.addDays(-30); ++next)
                owed = money(owed + debits[next].second);
            const double due = money(owed - paid);
            // Dues of 100 or less wait for a later step.
            if (due <= 100)
                continue;
            // Pays 50% to 90% of the due; owed 2000 with nothing paid gives 1000 to 1800.
            const double amount = money(due * (0.5 + r.generateDouble() * 0.4));
            pay(a, d, amount);
            paid = money(paid + amount);
            if (r.bounded(12) == 0) {
                const double back = money(50 + r.generateDouble() * 250);
                w.addCollection(a.carino, d.addDays(3), paymentKind,
                                {{QStringLiteral("Havale"), back, {}, QStringLiteral("Fiyat farkı iadesi"), {}}});
                // Money paid back raises what the customer owes, so later collections take it in.
                owed = money(owed + back);
            }
        }
    }

    void pay(const Account &a, const QDate &d, double amount)
    {
        // Each way of paying has one chance in four.
        switch (r.bounded(4)) {
        case 0:
            // The card holder is the contact in upper case, with a number from 1000 to 9999.
            w.addCardPayment(a.carino, QDateTime(d, QTime(14, int(r.bounded(60)))), amount,
                             a.yetkili.toUpper(), QString::number(1000 + r.bounded(9000)));
            return;
        case 1:
            // Cheques fall due 60 days after collection and carry a six-digit number.
            w.addCollection(a.carino, d, collectionKind,
                            {{QStringLiteral("Çek"), amount, d.addDays(60), QStringLiteral("Müşteri çeki"),
                              QStringLiteral("ÇEK-%1").arg(r.bounded(100000, 999999))}});
            return;
        case 2:
            w.addCollection(a.carino, d, collectionKind,
                            {{QStringLiteral("Havale"), amount, {}, QStringLiteral("Banka havalesi"), {}}});
            return;
        default:
            w.addCollection(a.carino, d, collectionKind,
                            {{QStringLiteral("Nakit"), amount, {}, QStringLiteral("Kasa tahsilatı"), {}}});
        }
    }

    HistoryWriter &w;
    QRandomGenerator &r;
    const QList<Item> &items;
    const People &who;
    QDate today;

};

} // namespace

void seedHistory(const QSqlDatabase &db, QRandomGenerator &random, const QDate &today)
{
    const QList<Item> items = orderedItems(db);
    const People who = people(db);
    // Without any qualifying item, nothing is written.
    if (items.isEmpty())
        return;
    HistoryWriter writer(db);
    CustomerHistory history(writer, random, items, who, today);
    for (const Account &a : who.accounts)
        history.seed(a);
    // All buffered rows are written here, before the UPDATEs below read them.
    writer.write();
    // The items' open sales orders take in what the history left to deliver.
    runSql(db, QStringLiteral(
        "UPDATE stok SET alinansiparis = alinansiparis + (SELECT SUM(l.miktar - l.teslimedilen - l.iptal)"
        " FROM siparis_satir l WHERE l.stokno = stok.stokno) WHERE stokno IN (SELECT stokno FROM siparis_satir)"));
    // The customer card's own totals, for readers that do not use the statement yet.
    runSql(db, QStringLiteral("UPDATE cari SET borc = (SELECT b.borc FROM cari_bakiye b WHERE b.carino = cari.carino),"
                              " alacak = (SELECT b.alacak FROM cari_bakiye b WHERE b.carino = cari.carino)"));
}

} // namespace appserver
