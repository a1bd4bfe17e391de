/*
 * Inserts seed rows into representative, discount-profile, customer, user, delivery, cargo and
 * stock-movement tables, and recomputes customers' debit balances. Optional ids and texts go
 * through orNull, so zero, negative or empty values are stored as NULL. Movements are written in
 * bulk through one shared column list. settleDebits should run after the sales movements exist,
 * because it overwrites each customer's borc from them.
 */
#include "Seeding.h"

#include "appserver/store/Sql.h"

#include <QSqlQuery>
#include <QVariant>

namespace appserver::seeding {

namespace {

QVariant orNull(int number)
{
    // Zero or negative numbers mean "none" and become NULL.
    return number > 0 ? QVariant(number) : QVariant();
}

QVariant orNull(const QString &text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}

} // namespace

void insertRepresentative(const QSqlDatabase &db, const Representative &r)
{
    runSql(db, QStringLiteral("INSERT INTO temsilci (temsilcino, adi, mail, telefon) VALUES (?, ?, ?, ?)"),
           {r.no, r.adi, r.mail, r.telefon});
}

void insertProfile(const QSqlDatabase &db, int profilno, const QString &adi)
{
    runSql(db, QStringLiteral("INSERT INTO iskonto_profili (profilno, adi) VALUES (?, ?)"), {profilno, adi});
}

void insertRule(const QSqlDatabase &db, int profilno, const QString &marka, const QString &anagrup, const Rates &r)
{
    // An empty brand or main group is stored as NULL instead of an empty string.
    runSql(db, QStringLiteral("INSERT INTO iskonto_kurali (profilno, marka, anagrup, ind1, ind2, ind3, ind4)"
                              " VALUES (?, ?, ?, ?, ?, ?, ?)"),
           {profilno, orNull(marka), orNull(anagrup), r[0], r[1], r[2], r[3]});
}

void insertCustomer(const QSqlDatabase &db, const Customer &c)
{
    runSql(db, QStringLiteral(
        "INSERT INTO cari (carino, carikod, adi, temsilcino, profilno, yetkili, adres1, adres2, ilce, sehir, ulke,"
        " tel1, tel2, gsm, fax1, fax2, email, vergidairesi, vergino, anagrup, altgrup, ozelkod, borc, alacak)"
        " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {c.carino, c.carikod, c.adi, orNull(c.temsilcino), orNull(c.profilno), c.yetkili, c.adres1, c.adres2,
         c.ilce, c.sehir, c.ulke, c.tel1, c.tel2, c.gsm, c.fax1, c.fax2, c.email, c.vergidairesi, c.vergino,
         c.anagrup, c.altgrup, c.ozelkod, c.borc, c.alacak});
}

int insertUser(const QSqlDatabase &db, const User &u)
{
    // The key is generated by the database and returned by RETURNING, so the caller gets the new
    // user's sirano.
    return scalarSql(db, QStringLiteral(
        "INSERT INTO kullanici (adi, sifre, aktif, musteritipi, mail, carino, temsilcino)"
        " VALUES (?, ?, ?, ?, ?, ?, ?) RETURNING sirano"),
        {u.adi, u.sifre, int(u.aktif), u.musteriTipi, u.mail, orNull(u.carino), orNull(u.temsilcino)}).toInt();
}

void insertDeliveryKind(const QSqlDatabase &db, int id, const QString &adi)
{
    // The display order sira is set equal to id, so kinds are listed in id order.
    runSql(db, QStringLiteral("INSERT INTO teslim_cinsi (id, adi, sira) VALUES (?, ?, ?)"), {id, adi, id});
}

void insertCargoKind(const QSqlDatabase &db, int id, const QString &adi)
{
    runSql(db, QStringLiteral("INSERT INTO kargo_cinsi (id, adi, sira) VALUES (?, ?, ?)"), {id, adi, id});
}

void insertCargoFirm(const QSqlDatabase &db, int sirano, int kind, const QString &adi, const QString &uyari)
{
    runSql(db, QStringLiteral("INSERT INTO kargo_firma (sirano, kargocinsi, adi, uyari) VALUES (?, ?, ?, ?)"),
           {sirano, kind, adi, uyari});
}

namespace {

// 17 columns, in the same order as the values from movementValues.
const QStringList movementColumns = {
    QStringLiteral("carino"), QStringLiteral("stokno"), QStringLiteral("tarih"), QStringLiteral("turu"),
    QStringLiteral("evrakseri"), QStringLiteral("evraksira"), QStringLiteral("miktar"), QStringLiteral("birimfiyat"),
    QStringLiteral("kdv"), QStringLiteral("indirim1"), QStringLiteral("indirim2"), QStringLiteral("indirim3"),
    QStringLiteral("indirim4"), QStringLiteral("masraf1"), QStringLiteral("vade"), QStringLiteral("satici"),
    QStringLiteral("faturano")};

QVariantList movementValues(const Movement &m)
{
    // An invalid due date becomes an empty string, and a zero invoice number becomes NULL.
    return {m.carino, m.stokno, m.tarih.toString(Qt::ISODate), m.turu, m.evrakseri, m.evraksira, m.miktar,
            m.birimfiyat, m.kdv, m.rates[0], m.rates[1], m.rates[2], m.rates[3], m.masraf1,
            m.vade.isValid() ? m.vade.toString(Qt::ISODate) : QString(), m.satici,
            m.faturano > 0 ? QVariant(m.faturano) : QVariant()};
}

} // namespace

void insertMovement(const QSqlDatabase &db, const Movement &m)
{
    insertMovements(db, {m});
}

void insertMovements(const QSqlDatabase &db, const QList<Movement> &movements)
{
    QVariantList rows;
    for (const Movement &m : movements)
        rows += movementValues(m);
    insertRows(db, QStringLiteral("stok_hareket"), movementColumns, rows);
}

void settleDebits(const QSqlDatabase &db)
{
    // Totals computed here the way the movement list computes them, so the two agree.
    QSqlQuery q = runSql(db, QStringLiteral("SELECT carino FROM cari ORDER BY carino"));
    QList<int> customers;
    while (q.next())
        customers.append(q.value(0).toInt());
    q.finish();
    for (const int carino : std::as_const(customers)) {
        QSqlQuery lines = runSql(db, QStringLiteral(
            "SELECT miktar, birimfiyat, kdv, indirim1, indirim2, indirim3, indirim4, masraf1, masraf2"
            " FROM stok_hareket WHERE carino = ? AND turu = ?"), {carino, salesInvoice});
        double total = 0;
        while (lines.next()) {
            StockMovement m;
            m.miktar = lines.value(0).toDouble();
            m.birimfiyat = lines.value(1).toDouble();
            m.kdv = lines.value(2).toInt();
            for (int i = 0; i < 4; ++i)
                m.indirim[i] = lines.value(3 + i).toDouble();
            m.masraf1 = lines.value(7).toDouble();
            m.masraf2 = lines.value(8).toDouble();
            // Rounded after every addition, like the movement list's totals.
            total = roundMoney(total + m.kdvDahilTutar());
        }
        // Overwrites borc with the computed total even when it is 0, and leaves alacak unchanged.
        runSql(db, QStringLiteral("UPDATE cari SET borc = ? WHERE carino = ?"), {total, carino});
    }
}

} // namespace appserver::seeding
