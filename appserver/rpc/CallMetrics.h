#pragma once

#include <QByteArray>
#include <QHash>
#include <QReadWriteLock>
#include <QString>
#include <array>
#include <atomic>
#include <functional>
#include <memory>

namespace appserver {

// Counters of the calls a server answers, read out in the Prometheus text format. Recording
// takes a read lock held for a hash lookup and a few atomic additions; only the first call of a
// method takes the write lock.
class CallMetrics
{
public:
    // Upper bounds of the latency histogram's buckets, in seconds.
    static constexpr std::array<double, 11> Buckets{0.001, 0.005, 0.01, 0.025, 0.05, 0.1, 0.25, 0.5, 1, 2.5, 5};

    void record(const QString &method, qint64 micros, bool ok);
    // The listener's count of open connections, reported beside the calls.
    void watchOpenConnections(std::shared_ptr<const std::atomic<int>> open) { m_openConnections = std::move(open); }

    // The metrics so far; `databaseConnections` is added as a gauge when non-negative.
    QByteArray exposition(int databaseConnections = -1) const;

private:
    struct Method {
        std::atomic<quint64> calls{0};
        std::atomic<quint64> errors{0};
        std::atomic<quint64> micros{0};
        std::array<std::atomic<quint64>, Buckets.size()> buckets{};
    };
    Method &method(const QString &name);

    mutable QReadWriteLock m_lock;
    QHash<QString, std::shared_ptr<Method>> m_methods;
    std::shared_ptr<const std::atomic<int>> m_openConnections;
};

} // namespace appserver
