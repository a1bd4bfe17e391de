#pragma once

#include <QDeadlineTimer>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QString>
#include <chrono>
#include <optional>

namespace appserver {

// The order of recent broad searches, as item numbers. A common word such as "FREN" matches a tenth
// of the catalogue, and ranking those matches is most of what its search costs; the order changes only
// when the catalogue's codes and names do. A search repeated within the lifetime reads its items afresh
// by number, in the order found before. Shared by the threads of one server; each server keeps its own.
class RankedSearches
{
public:
    explicit RankedSearches(std::chrono::milliseconds lifetime = std::chrono::seconds(10), int capacity = 256);

    // A lifetime of zero remembers nothing.
    void setLifetime(std::chrono::milliseconds lifetime);

    std::optional<QList<int>> find(const QString &key);
    void keep(const QString &key, QList<int> order);

private:
    struct Entry {
        QList<int> order;
        QDeadlineTimer expires;
    };
    void dropExpired();

    std::chrono::milliseconds m_lifetime;
    int m_capacity;
    QMutex m_mutex;
    QHash<QString, Entry> m_entries;
};

} // namespace appserver
