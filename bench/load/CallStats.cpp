/*
 * Collects call durations in milliseconds and failure counts per method, plus the first few
 * failure messages as "method: reason". Each dealer fills its own instance through record and
 * fail, and merge folds those instances into one. table and worstP99 then read the merged samples
 * through percentile. Only successful calls leave a sample, so calls() counts successes, while
 * failures are only counted in m_errors.
 */
#include "CallStats.h"

#include "bench/support/Percentile.h"

#include <QSet>

namespace {
// This cap applies in both fail and merge, so at most five messages survive; later failures still
// add to m_errors.
constexpr int ErrorsKept = 5;
} // namespace

void CallStats::record(const QString &method, double ms)
{
    // operator[] creates the empty vector on a method's first sample.
    m_times[method].push_back(ms);
}

void CallStats::fail(const QString &method, const QString &why)
{
    ++m_errors[method];
    if (m_firstErrors.size() < ErrorsKept)
        m_firstErrors.append(method + QStringLiteral(": ") + why);
}

void CallStats::merge(const CallStats &other)
{
    // Raw samples are appended rather than summaries combined, so percentiles over the merged
    // stats cover every dealer's samples exactly.
    for (auto it = other.m_times.cbegin(); it != other.m_times.cend(); ++it) {
        std::vector<double> &times = m_times[it.key()];
        times.insert(times.end(), it->begin(), it->end());
    }
    for (auto it = other.m_errors.cbegin(); it != other.m_errors.cend(); ++it)
        m_errors[it.key()] += it.value();
    // Messages already held come first, so merging dealers 1..N keeps the lowest-numbered dealers'
    // messages, not the earliest in time.
    for (const QString &error : other.m_firstErrors) {
        if (m_firstErrors.size() < ErrorsKept)
            m_firstErrors.append(error);
    }
}

long CallStats::calls() const
{
    long total = 0;
    for (const std::vector<double> &times : m_times)
        total += long(times.size());
    return total;
}

long CallStats::errors() const
{
    long total = 0;
    for (const long count : m_errors)
        total += count;
    return total;
}

QString CallStats::table(double seconds) const
{
    // The union gives a method that only failed its own row, showing 0 calls and its error count.
    QSet<QString> names(m_times.keyBegin(), m_times.keyEnd());
    names.unite(QSet<QString>(m_errors.keyBegin(), m_errors.keyEnd()));
    QStringList sorted(names.begin(), names.end());
    sorted.sort();
    // A negative field width left-aligns the method name; the other columns are right-aligned.
    QString text = QStringLiteral("%1 %2 %3 %4 %5 %6\n")
                       .arg(QStringLiteral("method"), -22)
                       .arg(QStringLiteral("calls"), 8)
                       .arg(QStringLiteral("calls/s"), 9)
                       .arg(QStringLiteral("p50 ms"), 9)
                       .arg(QStringLiteral("p99 ms"), 9)
                       .arg(QStringLiteral("errors"), 7);
    for (const QString &name : sorted) {
        const std::vector<double> times = m_times.value(name);
        // percentile is never called on an empty vector, so a method that only failed shows 0.0
        // for p50 and p99.
        const bool any = !times.empty();
        text += QStringLiteral("%1 %2 %3 %4 %5 %6\n")
                    .arg(name, -22)
                    .arg(qulonglong(times.size()), 8)
                    .arg(double(times.size()) / seconds, 9, 'f', 1)
                    .arg(any ? percentile(times, 0.5) : 0.0, 9, 'f', 1)
                    .arg(any ? percentile(times, 0.99) : 0.0, 9, 'f', 1)
                    .arg(m_errors.value(name), 7);
    }
    return text;
}

double CallStats::worstP99(const QStringList &methods) const
{
    double worst = 0;
    for (const QString &method : methods) {
        // A method that never succeeded yields an empty vector and is skipped, so the result stays
        // 0.
        const std::vector<double> times = m_times.value(method);
        if (!times.empty())
            worst = qMax(worst, percentile(times, 0.99));
    }
    return worst;
}
