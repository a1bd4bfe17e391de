#pragma once

#include "Accounts.h"

#include <QString>
#include <QVariantList>
#include <optional>

namespace appserver {

// Which customers a user may see. A type-2 representative sees every customer; a type-1
// representative only the customers it represents; a dealer only its own account; an unknown or
// inactive user none.
class CustomerScope
{
public:
    static CustomerScope of(const std::optional<UserAccount> &user);
    static CustomerScope everyone() { return CustomerScope(Kind::All, 0); }
    static CustomerScope representative(int temsilcino) { return CustomerScope(Kind::Representative, temsilcino); }

    bool isEmpty() const { return m_kind == Kind::None; }
    // A condition on the customer table aliased `alias`, with its values appended to `values`.
    QString condition(const QString &alias, QVariantList &values) const;

private:
    enum class Kind { None, All, Representative, Own };
    CustomerScope(Kind kind, int id) : m_kind(kind), m_id(id) {}

    Kind m_kind;
    int m_id;
};

} // namespace appserver
