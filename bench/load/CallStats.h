#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

// The times and failures of calls by method, kept by one simulated dealer and merged at the end.
class CallStats
{
public:
    void record(const QString &method, double ms);
    void fail(const QString &method, const QString &why);
    void merge(const CallStats &other);

    long calls() const; // the ones that went through
    long errors() const;
    // One line per method: calls, calls per second over `seconds`, p50 and p99 in ms, errors.
    QString table(double seconds) const;
    // The slowest p99 among `methods` (0 when none of them ran).
    double worstP99(const QStringList &methods) const;
    QStringList firstErrors() const { return m_firstErrors; }

private:
    QHash<QString, std::vector<double>> m_times;
    QHash<QString, long> m_errors;
    QStringList m_firstErrors; // a few, for the report
};
