#pragma once

#include "appserver/rpc/Access.h"

#include <QString>
#include <optional>

namespace appserver {

// The user a workstation belongs to, as far as access is concerned.
struct Caller {
    int sirano = 0;
    bool active = false;
    int musteriTipi = 0; // 1: representative of its own customers, 2: of every customer; else a dealer
    int carino = 0;      // a dealer's own customer
    int temsilcino = 0;  // a representative's own number
};

// Where the server learns who calls and whose records are whose; the store provides it.
// Used from many worker threads at once.
class CallerDirectory
{
public:
    virtual ~CallerDirectory() = default;
    // Nothing for a machine identifier no user is registered for.
    virtual std::optional<Caller> callerAt(const QString &workstation) const = 0;
    // Whether `caller` may read and change customer `carino`'s data.
    virtual bool mayActFor(const Caller &caller, int carino) const = 0;
    // The customer a record of `kind` (Order, CartLine, Invoice, Collection or CardPayment)
    // belongs to; nothing when there is no such record.
    virtual std::optional<int> customerOf(Scoped kind, int id) const = 0;
};

} // namespace appserver
