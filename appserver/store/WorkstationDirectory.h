#pragma once

#include "appserver/rpc/CallerDirectory.h"

#include <QDeadlineTimer>
#include <QHash>
#include <QMutex>
#include <memory>

namespace appserver {

class Store;

// The store's answer to who calls and whose records are whose. Workstations and customers' representatives are
// remembered for a few seconds, so a busy caller costs no query per call, while a workstation
// removed from the store loses its access within that time.
class WorkstationDirectory final : public CallerDirectory
{
public:
    explicit WorkstationDirectory(std::shared_ptr<Store> store, int rememberMs = 5000);

    std::optional<Caller> callerAt(const QString &workstation) const override;
    bool mayActFor(const Caller &caller, int carino) const override;
    std::optional<int> customerOf(Scoped kind, int id) const override;

private:
    // A customer's representative number (0 for none); nothing for an unknown customer.
    std::optional<int> representativeOf(int carino) const;

    template <typename Key, typename Value>
    struct Remembered {
        struct Entry {
            Value value;
            QDeadlineTimer expires;
        };
        QHash<Key, Entry> entries;
    };

    std::shared_ptr<Store> m_store;
    int m_rememberMs;
    mutable QMutex m_mutex;
    mutable Remembered<QString, std::optional<Caller>> m_callers;
    mutable Remembered<int, std::optional<int>> m_representatives;
};

} // namespace appserver
