/*
 * Implements the per-address token bucket, keeping all bucket state under one mutex and measuring
 * time as milliseconds since construction.
 */
#include "appserver/rpc/AddressBudget.h"

namespace appserver {

AddressBudget::AddressBudget(Settings settings)
    : m_settings(settings)
{
    m_clock.start();
}

double AddressBudget::refilled(const Bucket &bucket, qint64 nowMs) const
{
    // Example: 5 tokens updated 1500 ms ago at 2 per second refill to 8, capped at the burst size.
    return qMin(m_settings.burst, bucket.tokens + double(nowMs - bucket.updatedMs) * m_settings.perSecond / 1000.0);
}

void AddressBudget::forgetFullBuckets(qint64 nowMs)
{
    // A full bucket is the same as a fresh one, so dropping it loses nothing.
    m_buckets.removeIf([&](const auto &entry) { return refilled(entry.value(), nowMs) >= m_settings.burst; });
}

bool AddressBudget::charge(const QString &address)
{
    const qint64 now = m_clock.elapsed();
    QMutexLocker locker(&m_mutex);
    auto it = m_buckets.find(address);
    if (it == m_buckets.end()) {
        if (m_buckets.size() >= m_settings.maxAddresses)
            forgetFullBuckets(now);
        // Still full: so many addresses are spending at once that a new one waits its turn.
        if (m_buckets.size() >= m_settings.maxAddresses)
            return false;
        // A new address starts with a full burst.
        it = m_buckets.insert(address, Bucket{m_settings.burst, now});
    }
    it->tokens = refilled(*it, now);
    it->updatedMs = now;
    if (it->tokens < 1)
        return false;
    it->tokens -= 1;
    return true;
}

} // namespace appserver
