#include "WorkstationDirectory.h"

#include "Sql.h"
#include "Store.h"

#include <QSqlQuery>
#include <utility>

namespace appserver {

namespace {

// Identifiers nobody registered are remembered too; past this many entries the memory starts over.
constexpr qsizetype MaxRemembered = 20000;

template <typename Cache, typename Key, typename Lookup>
auto remembered(QMutex &mutex, Cache &cache, const Key &key, int rememberMs, Lookup lookup)
{
    {
        QMutexLocker locker(&mutex);
        const auto it = cache.entries.constFind(key);
        if (it != cache.entries.cend() && !it->expires.hasExpired())
            return it->value;
    }
    auto value = lookup();
    QMutexLocker locker(&mutex);
    if (cache.entries.size() >= MaxRemembered)
        cache.entries.clear();
    cache.entries.insert(key, {value, QDeadlineTimer(rememberMs)});
    return value;
}

// Runs a kept query with one value and reads its first row; nothing when there is none.
template <typename Read>
auto firstRow(const QSqlDatabase &db, const QString &sql, const QVariant &key, Read read)
    -> std::optional<decltype(read(std::declval<const QSqlQuery &>()))>
{
    QSqlQuery &q = reusedQuery(db, sql);
    execPrepared(q, {key});
    std::optional<decltype(read(q))> row;
    if (q.next())
        row = read(q);
    q.finish();
    return row;
}

QString ownerQuery(Scoped kind)
{
    switch (kind) {
    case Scoped::Order: return QStringLiteral("SELECT carino FROM siparis WHERE idno = ?");
    case Scoped::CartLine: return QStringLiteral("SELECT carino FROM sepet WHERE sirano = ?");
    case Scoped::Invoice: return QStringLiteral("SELECT carino FROM fatura WHERE faturano = ?");
    case Scoped::Collection: return QStringLiteral("SELECT carino FROM tahsilat WHERE tahsilatno = ?");
    case Scoped::CardPayment: return QStringLiteral("SELECT carino FROM sanalpos WHERE sirano = ?");
    default: break;
    }
    return {};
}

} // namespace

WorkstationDirectory::WorkstationDirectory(std::shared_ptr<Store> store, int rememberMs)
    : m_store(std::move(store))
    , m_rememberMs(rememberMs)
{
}

std::optional<Caller> WorkstationDirectory::callerAt(const QString &workstation) const
{
    return remembered(m_mutex, m_callers, workstation, m_rememberMs, [&] {
        return firstRow(m_store->database(),
                        QStringLiteral("SELECT k.sirano, k.aktif, k.musteritipi, COALESCE(k.carino, 0),"
                                       " COALESCE(k.temsilcino, 0) FROM istasyon i"
                                       " JOIN kullanici k ON k.sirano = i.kullanici WHERE i.bilgisayarid = ?"),
                        workstation, [](const QSqlQuery &q) {
                            return Caller{q.value(0).toInt(), q.value(1).toInt() == 1, q.value(2).toInt(),
                                          q.value(3).toInt(), q.value(4).toInt()};
                        });
    });
}

std::optional<int> WorkstationDirectory::representativeOf(int carino) const
{
    return remembered(m_mutex, m_representatives, carino, m_rememberMs, [&] {
        return firstRow(m_store->database(), QStringLiteral("SELECT COALESCE(temsilcino, 0) FROM cari WHERE carino = ?"),
                        carino, [](const QSqlQuery &q) { return q.value(0).toInt(); });
    });
}

bool WorkstationDirectory::mayActFor(const Caller &caller, int carino) const
{
    if (!caller.active || carino <= 0)
        return false;
    if (caller.musteriTipi != 1 && caller.musteriTipi != 2)
        return caller.carino == carino;
    const std::optional<int> representative = representativeOf(carino);
    if (!representative)
        return false;
    return caller.musteriTipi == 2 || *representative == caller.temsilcino;
}

std::optional<int> WorkstationDirectory::customerOf(Scoped kind, int id) const
{
    const QString sql = ownerQuery(kind);
    if (sql.isEmpty() || id <= 0)
        return std::nullopt;
    return firstRow(m_store->database(), sql, id, [](const QSqlQuery &q) { return q.value(0).toInt(); });
}

} // namespace appserver
