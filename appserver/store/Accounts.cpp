/*
 * Reads user accounts and workstation sessions with SQL, and registers machine identifiers. Every
 * query that reads a user selects userColumns first, so readUser can decode the row from a
 * starting column. Extra joined columns follow after it. mayActFor() decides whether a user may
 * act for a customer account. registerWorkstation() rebinds an identifier inside one write
 * transaction.
 */
#include "Accounts.h"

#include "Sql.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QVariant>
#include <stdexcept>

namespace appserver {

namespace {

// COALESCE turns missing customer and representative numbers into 0, which the rest of the code
// treats as "none".
const QString userColumns = QStringLiteral("k.sirano, k.adi, k.sifre, k.mail, k.aktif, k.musteritipi, "
                                           "COALESCE(k.carino, 0), COALESCE(k.temsilcino, 0)");

// f is the index of the first user column; the offsets follow userColumns, e.g. f + 4 is k.aktif.
UserAccount readUser(const QSqlQuery &q, int f)
{
    UserAccount u;
    u.sirano = q.value(f).toInt();
    u.adi = q.value(f + 1).toString();
    u.sifre = q.value(f + 2).toString();
    u.mail = q.value(f + 3).toString();
    // Only the stored value 1 counts as active; NULL or any other number is inactive.
    u.aktif = q.value(f + 4).toInt() == 1;
    u.musteriTipi = q.value(f + 5).toInt();
    u.carino = q.value(f + 6).toInt();
    u.temsilcino = q.value(f + 7).toInt();
    return u;
}

} // namespace

std::optional<UserAccount> findUser(const QSqlDatabase &db, int sirano)
{
    QSqlQuery q = runSql(db, QStringLiteral("SELECT %1 FROM kullanici k WHERE k.sirano = ?").arg(userColumns), {sirano});
    if (!q.next())
        return std::nullopt;
    return readUser(q, 0);
}

bool mayActFor(const QSqlDatabase &db, const UserAccount &user, int carino)
{
    // Inactive users and non-positive customer numbers are refused before any query runs.
    if (!user.aktif || carino <= 0)
        return false;
    // A dealer matches only its own carino; a dealer whose carino read as 0 never matches, since
    // carino here is above 0.
    if (!user.representative())
        return user.carino == carino;
    // A representative may act only for a customer that exists: the count must be exactly 1.
    return scalarSql(db, QStringLiteral("SELECT COUNT(*) FROM cari WHERE carino = ?"), {carino}).toInt() == 1;
}

std::optional<SessionInfo> sessionForWorkstation(const QSqlDatabase &db, const QString &machineId)
{
    // A dealer's representative is its customer's; a representative is its own.
    QSqlQuery q = runSql(db, QStringLiteral(
        "SELECT %1, COALESCE(c.carino, 0), COALESCE(c.adi, ''), COALESCE(c.carikod, ''),"
        " COALESCE(t.temsilcino, 0), COALESCE(t.adi, ''), COALESCE(t.mail, ''), COALESCE(t.telefon, '')"
        " FROM istasyon i JOIN kullanici k ON k.sirano = i.kullanici"
        " LEFT JOIN cari c ON c.carino = k.carino"
        " LEFT JOIN temsilci t ON t.temsilcino = COALESCE(k.temsilcino, c.temsilcino)"
        " WHERE i.bilgisayarid = ?").arg(userColumns), {machineId});
    if (!q.next())
        return std::nullopt;
    SessionInfo s;
    s.bilgisayarId = machineId;
    s.user = readUser(q, 0);
    // The user columns fill indexes 0 to 7, so the joined customer and representative columns
    // start at 8.
    s.carino = q.value(8).toInt();
    s.cariAdi = q.value(9).toString();
    s.cariKod = q.value(10).toString();
    s.saticiNo = q.value(11).toInt();
    s.saticiAdi = q.value(12).toString();
    s.saticiMail = q.value(13).toString();
    s.saticiTelefon = q.value(14).toString();
    return s;
}

void registerWorkstation(Store &store, const QString &machineId, const QString &userName)
{
    // The trimmed identifier is what gets stored; an identifier of only spaces is rejected as
    // empty.
    const QString id = machineId.trimmed();
    if (id.isEmpty())
        throw std::invalid_argument("The machine identifier is empty");
    const QSqlDatabase db = store.database();
    WriteTransaction transaction(db);
    // Both sides are upper-cased, so the user name matches without regard to case; an invalid
    // result is taken as no such user.
    const QVariant user = scalarSql(db, QStringLiteral("SELECT sirano FROM kullanici WHERE UPPER(adi) = ?"), {userName.trimmed().toUpper()});
    if (!user.isValid())
        throw std::invalid_argument(QStringLiteral("No user named \"%1\"").arg(userName).toStdString());
    // Deleting the old row before the insert moves an identifier already registered to the new
    // user; commit is reached only after both statements.
    runSql(db, QStringLiteral("DELETE FROM istasyon WHERE bilgisayarid = ?"), {id});
    runSql(db, QStringLiteral("INSERT INTO istasyon (bilgisayarid, kullanici, eklendi) VALUES (?, ?, ?)"),
           {id, user, QDateTime::currentDateTime().toString(Qt::ISODate)});
    transaction.commit();
}

} // namespace appserver
