/*
 * Turns a user account into a customer filter and renders it as an SQL condition plus positional
 * values for the callers' WHERE clauses.
 */
#include "CustomerScope.h"

namespace appserver {

CustomerScope CustomerScope::of(const std::optional<UserAccount> &user)
{
    if (!user || !user->aktif)
        return CustomerScope(Kind::None, 0);
    if (user->musteriTipi == 2)
        return everyone();
    if (user->musteriTipi == 1)
        return representative(user->temsilcino);
    return CustomerScope(Kind::Own, user->carino);
}

// None gives the always-false "1 = 0" and appends no value, so the query returns nothing and its
// placeholders still line up.
QString CustomerScope::condition(const QString &alias, QVariantList &values) const
{
    switch (m_kind) {
    case Kind::All:
        return QStringLiteral("1 = 1");
    case Kind::Representative:
        values.append(m_id);
        return alias + QStringLiteral(".temsilcino = ?");
    case Kind::Own:
        values.append(m_id);
        return alias + QStringLiteral(".carino = ?");
    case Kind::None:
        break;
    }
    return QStringLiteral("1 = 0");
}

} // namespace appserver
