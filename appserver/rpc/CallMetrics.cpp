/*
 * Keeps per-method call counts, error counts, total time and a latency histogram, and writes them
 * out as Prometheus text. record() finds or creates a method's counters through method() and then
 * only adds to atomics. exposition() copies the shared pointers under the read lock and reads the
 * atomics afterwards, so a call recorded meanwhile may already show in one family and not yet in
 * the next.
 */
#include "appserver/rpc/CallMetrics.h"

#include <QMap>

namespace appserver {

namespace {

// Twelve significant digits in the 'g' format, so a bound such as 0.005 prints as 0.005 and 1
// prints as 1.
QByteArray number(double value)
{
    return QByteArray::number(value, 'g', 12);
}

// Writes the HELP and TYPE lines that head each metric family.
void family(QByteArray &out, const char *name, const char *type, const char *help)
{
    out.append("# HELP ").append(name).append(' ').append(help).append('\n');
    out.append("# TYPE ").append(name).append(' ').append(type).append('\n');
}

} // namespace

// Tries the read lock first. Only a missing name takes the write lock, and the lookup is repeated
// there because another thread may have inserted the same name between the two locks. The returned
// reference stays valid after unlocking: the counters sit behind a shared_ptr, and no entry is
// ever removed.
CallMetrics::Method &CallMetrics::method(const QString &name)
{
    {
        QReadLocker locker(&m_lock);
        if (const auto it = m_methods.constFind(name); it != m_methods.cend())
            return **it;
    }
    QWriteLocker locker(&m_lock);
    std::shared_ptr<Method> &slot = m_methods[name];
    if (!slot)
        slot = std::make_shared<Method>();
    return *slot;
}

void CallMetrics::record(const QString &name, qint64 micros, bool ok)
{
    Method &m = method(name);
    m.calls.fetch_add(1, std::memory_order_relaxed);
    if (!ok)
        m.errors.fetch_add(1, std::memory_order_relaxed);
    // A negative duration adds nothing to the sum.
    m.micros.fetch_add(quint64(qMax<qint64>(0, micros)), std::memory_order_relaxed);
    const double seconds = double(micros) / 1e6;
    // Only the first bucket whose bound holds the duration is counted, and exposition() makes the
    // counts cumulative. A 7 ms call lands in the 0.01 bucket. A 6 s call lands in no bucket and
    // shows only under +Inf, which is taken from calls.
    for (size_t i = 0; i < Buckets.size(); ++i) {
        if (seconds <= Buckets[i]) {
            m.buckets[i].fetch_add(1, std::memory_order_relaxed);
            break;
        }
    }
}

QByteArray CallMetrics::exposition(int databaseConnections) const
{
    QMap<QString, std::shared_ptr<Method>> methods; // sorted, so the text is stable
    {
        QReadLocker locker(&m_lock);
        for (auto it = m_methods.cbegin(); it != m_methods.cend(); ++it)
            methods.insert(it.key(), it.value());
    }
    QByteArray out;
    family(out, "tolvar_rpc_calls_total", "counter", "Calls answered, by method.");
    for (auto it = methods.cbegin(); it != methods.cend(); ++it)
        out.append("tolvar_rpc_calls_total{method=\"" + it.key().toUtf8() + "\"} " + QByteArray::number(it.value()->calls.load()) + '\n');
    family(out, "tolvar_rpc_errors_total", "counter", "Calls answered with an error, by method.");
    for (auto it = methods.cbegin(); it != methods.cend(); ++it)
        out.append("tolvar_rpc_errors_total{method=\"" + it.key().toUtf8() + "\"} " + QByteArray::number(it.value()->errors.load()) + '\n');
    family(out, "tolvar_rpc_call_duration_seconds", "histogram", "Time from request to answer, by method.");
    for (auto it = methods.cbegin(); it != methods.cend(); ++it) {
        const QByteArray label = "method=\"" + it.key().toUtf8() + '"';
        quint64 cumulative = 0;
        // Running total over the buckets: per-bucket counts 2, 0, 3 are written as 2, 2, 5.
        for (size_t i = 0; i < Buckets.size(); ++i) {
            cumulative += it.value()->buckets[i].load();
            out.append("tolvar_rpc_call_duration_seconds_bucket{" + label + ",le=\"" + number(Buckets[i]) + "\"} "
                       + QByteArray::number(cumulative) + '\n');
        }
        const quint64 calls = it.value()->calls.load();
        out.append("tolvar_rpc_call_duration_seconds_bucket{" + label + ",le=\"+Inf\"} " + QByteArray::number(calls) + '\n');
        out.append("tolvar_rpc_call_duration_seconds_sum{" + label + "} " + number(double(it.value()->micros.load()) / 1e6) + '\n');
        out.append("tolvar_rpc_call_duration_seconds_count{" + label + "} " + QByteArray::number(calls) + '\n');
    }
    family(out, "tolvar_rpc_open_connections", "gauge", "RPC connections open now.");
    // Reported as 0 until watchOpenConnections() has been called.
    out.append("tolvar_rpc_open_connections " + QByteArray::number(m_openConnections ? m_openConnections->load() : 0) + '\n');
    if (databaseConnections >= 0) {
        family(out, "tolvar_db_open_connections", "gauge", "Database connections open now (one per thread that used the store).");
        out.append("tolvar_db_open_connections " + QByteArray::number(databaseConnections) + '\n');
    }
    return out;
}

} // namespace appserver
