/*
 * Caches ranked item orders per search key behind one mutex. Each entry is stamped with a deadline
 * when kept and is read only until that deadline passes.
 */
#include "RankedSearches.h"

#include <QMutexLocker>

namespace appserver {

RankedSearches::RankedSearches(std::chrono::milliseconds lifetime, int capacity)
    : m_lifetime(lifetime)
    , m_capacity(capacity)
{
}

void RankedSearches::setLifetime(std::chrono::milliseconds lifetime)
{
    QMutexLocker lock(&m_mutex);
    m_lifetime = lifetime;
    // Entries kept under the old lifetime are dropped, so none outlive the new setting.
    m_entries.clear();
}

std::optional<QList<int>> RankedSearches::find(const QString &key)
{
    QMutexLocker lock(&m_mutex);
    const auto entry = m_entries.constFind(key);
    // An expired entry reads as a miss but stays in the hash until keep drops it.
    if (entry == m_entries.cend() || entry->expires.hasExpired())
        return std::nullopt;
    return entry->order;
}

void RankedSearches::keep(const QString &key, QList<int> order)
{
    QMutexLocker lock(&m_mutex);
    if (m_lifetime <= std::chrono::milliseconds::zero())
        return;
    // Replacing an existing key never needs room. A new key at capacity first drops expired
    // entries and, if the cache is still full, empties it.
    if (m_entries.size() >= m_capacity && !m_entries.contains(key)) {
        dropExpired();
        if (m_entries.size() >= m_capacity)
            m_entries.clear(); // many different words at once: start over rather than track ages
    }
    m_entries.insert(key, {std::move(order), QDeadlineTimer(m_lifetime)});
}

void RankedSearches::dropExpired()
{
    m_entries.removeIf([](const auto &entry) { return entry.value().expires.hasExpired(); });
}

} // namespace appserver
