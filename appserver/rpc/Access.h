#pragma once

#include <QList>

namespace appserver {

// What a parameter of a method names, so the server can tell whose data a call touches.
enum class Scoped {
    Customer,       // a customer number the caller must be allowed to act for
    CustomerOrNone, // the same, or 0 for "no customer"
    Session,        // a session record (or null): its user must be the caller, its customer allowed
    User,           // a user number that must be the caller's own
    Workstation,    // a machine identifier that must be the one the call comes from
    Order,          // an order number; the order's customer must be allowed
    CartLine,       // a cart line number, likewise
    Invoice,        // an invoice number, likewise
    Collection,     // a collection number, likewise
    CardPayment,    // a card payment's number, likewise
};

struct ScopedParam {
    int index;   // position in the method's parameters
    Scoped kind;
};

// Who may call a method. Every method declares one: a method the server cannot place refuses
// to start rather than leave a hole.
struct Access {
    bool needsWorkstation = true; // false: callable before the workstation is registered
    QList<ScopedParam> params = {};

    // Callable by anyone, even without a registered workstation (sign-in, health checks).
    static Access anyone(QList<ScopedParam> params = {}) { return {false, std::move(params)}; }
    // Callable from any registered workstation; the listed parameters are checked.
    static Access registered(QList<ScopedParam> params = {}) { return {true, std::move(params)}; }
};

} // namespace appserver
