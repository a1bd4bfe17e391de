/*
 * For each of the count dealers, checks whether its workstation already has a session. If not, it
 * registers the workstation, creating the user first only when registration rejects it with
 * invalid_argument. The machine list is returned in order either way.
 */
#include "LoadDealers.h"

#include "appserver/demo/Seeding.h"
#include "appserver/store/Accounts.h"
#include "appserver/store/Store.h"

#include <stdexcept>

namespace {
constexpr int DemoCustomers = 400;
constexpr int FirstCustomer = 1001;
} // namespace

QStringList prepareLoadDealers(const QString &database, int count, const appserver::DemoOptions &demo)
{
    appserver::Store store(database);
    appserver::seedDemo(store, demo);
    QStringList machines;
    for (int n = 1; n <= count; ++n) {
        const QString user = QStringLiteral("YUKBAYI%1").arg(n);
        const QString machine = QStringLiteral("YUK-%1").arg(n);
        if (!appserver::sessionForWorkstation(store.database(), machine)) {
            try {
                appserver::registerWorkstation(store, machine, user);
            } catch (const std::invalid_argument &) { // no such user yet
                appserver::seeding::insertUser(store.database(),
                                               {user, QStringLiteral("1234"), 0, true,
                                                user + QStringLiteral("@bayi.example"),
                                                FirstCustomer + (n - 1) % DemoCustomers});
                appserver::registerWorkstation(store, machine, user);
            }
        }
        machines.append(machine);
    }
    return machines;
}
