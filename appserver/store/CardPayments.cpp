/*
 * Checks and records virtual-POS card payments against a customer's open balance, and reads them
 * back for a receipt. `recordCardPayment` works inside one full-durability write transaction. It
 * locks the customer row on PostgreSQL and runs `checkCharge` again. It then inserts the payment,
 * a collection, its card line and a statement credit, each later row keyed by the numbers the
 * earlier inserts return. `cardPayment` joins a payment with its customer and, where one exists,
 * its collection.
 */
#include "CardPayments.h"

#include "Pricing.h"
#include "Sql.h"
#include "Statement.h"

#include <QSqlQuery>
#include <QVariant>
#include <cmath>

namespace appserver {

namespace {

// Runs an INSERT ... RETURNING and gives the first column of its first row; an insert that yields
// no row throws, so the commit after it is never reached.
int insertReturning(const QSqlDatabase &db, const QString &sql, const QVariantList &values)
{
    QSqlQuery q = runSql(db, sql, values);
    if (!q.next())
        throw std::runtime_error("An insert returned no key");
    return q.value(0).toInt();
}

} // namespace

ChargeResult checkCharge(const QSqlDatabase &db, int carino, double tutar)
{
    const std::optional<double> balance = customerBalance(db, carino);
    if (!balance)
        return {ChargeOutcome::UnknownCustomer};
    // An unknown customer is reported before a bad amount. The amount must be finite, positive and
    // left unchanged by roundMoney.
    if (!std::isfinite(tutar) || tutar <= 0 || roundMoney(tutar) != tutar)
        return {ChargeOutcome::BadAmount};
    // An amount equal to the balance passes: with a balance of 100, a tutar of 100 is recorded and
    // 100.01 is refused.
    if (tutar > *balance)
        return {ChargeOutcome::AboveBalance};
    return {ChargeOutcome::Recorded};
}

ChargeResult recordCardPayment(Store &store, const CardCharge &c)
{
    const QSqlDatabase db = store.database();
    WriteTransaction transaction(db, WriteTransaction::Durability::Full);
    // Two payments of one customer at once must not both pass the balance check.
    if (store.backend() == DatabaseKind::PostgreSQL)
        runSql(db, QStringLiteral("SELECT carino FROM cari WHERE carino = ? FOR UPDATE"), {c.carino});
    // The check runs inside the transaction and after the lock, so the inserts follow the balance
    // it saw.
    const ChargeResult check = checkCharge(db, c.carino, c.tutar);
    if (check.outcome != ChargeOutcome::Recorded)
        return check;

    const QDateTime now = QDateTime::currentDateTime();
    const QString day = now.date().toString(Qt::ISODate);
    const int sirano = insertReturning(db, QStringLiteral(
        "INSERT INTO sanalpos (carino, tarih, tutar, kartsahibi, kartson4, onaykodu) VALUES (?, ?, ?, ?, ?, ?)"
        " RETURNING sirano"), {c.carino, now.toString(Qt::ISODate), c.tutar, c.kartSahibi, c.kartSon4, c.onayKodu});
    // The document number comes from the payment number, so payment 42 gives SP-42 on both the
    // collection and the statement line.
    const QString evrak = QStringLiteral("SP-%1").arg(sirano);
    const int tahsilatno = insertReturning(db, QStringLiteral(
        "INSERT INTO tahsilat (carino, tarih, turu, evrakno, sanalposno) VALUES (?, ?, ?, ?, ?) RETURNING tahsilatno"),
        {c.carino, day, collectionKind, evrak, sirano});
    // The note carries only the card's last four digits.
    const QString note = QStringLiteral("Sanal POS ödemesi, kart **** %1").arg(c.kartSon4);
    runSql(db, QStringLiteral(
        "INSERT INTO tahsilat_satir (tahsilatno, cins, vade, tutar, aciklama, ref, saat) VALUES (?, ?, ?, ?, ?, ?, ?)"),
        {tahsilatno, QStringLiteral("Kredi Kartı"), day, c.tutar, note, c.onayKodu, now.time().toString(QStringLiteral("HH:mm"))});
    runSql(db, QStringLiteral(
        "INSERT INTO cari_hareket (carino, tarih, turadi, evrak, borc, alacak, aciklama, belgeno)"
        " VALUES (?, ?, ?, ?, 0, ?, ?, ?)"), {c.carino, day, collectionKind, evrak, c.tutar, note, tahsilatno});
    transaction.commit();
    return {ChargeOutcome::Recorded, sirano};
}

std::optional<CardPaymentRecord> cardPayment(const QSqlDatabase &db, int sirano)
{
    // The LEFT JOIN still returns a payment that has no collection row, and COALESCE then gives a
    // tahsilatno of 0.
    QSqlQuery q = runSql(db, QStringLiteral(
        "SELECT p.sirano, p.carino, COALESCE(t.tahsilatno, 0), c.adi, c.carikod, p.kartsahibi, p.kartson4,"
        " p.onaykodu, p.tarih, p.tutar FROM sanalpos p JOIN cari c ON c.carino = p.carino"
        " LEFT JOIN tahsilat t ON t.sanalposno = p.sirano WHERE p.sirano = ?"), {sirano});
    if (!q.next())
        return std::nullopt;
    return CardPaymentRecord{q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toString(),
                             q.value(4).toString(), q.value(5).toString(), q.value(6).toString(), q.value(7).toString(),
                             QDateTime::fromString(q.value(8).toString(), Qt::ISODate), q.value(9).toDouble()};
}

} // namespace appserver
