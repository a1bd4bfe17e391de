/*
 * Builds the store-backed Backend and the one-off commands that share its database default.
 * StoreBackend opens the store and seeds it when asked. It reads method settings from the
 * environment and starts the web host over the same store. AppServer then takes the methods, web
 * port and caller directory through the Backend interface. addWorkstation and backupDatabase open
 * their own store at the same location without starting a web host.
 */
#include "Backend.h"
#include "Methods.h"

#include "appserver/demo/DemoWorld.h"
#include "appserver/demo/Fixture.h"
#include "appserver/store/Accounts.h"
#include "appserver/store/Backup.h"
#include "appserver/store/StartupLock.h"
#include "appserver/store/Store.h"
#include "appserver/store/WorkstationDirectory.h"
#include "appserver/web/WebHost.h"

namespace appserver {

namespace {

// Settings main() has no options for yet come from the environment.
// The number an environment variable sets, when it is one and at least `least`.
int environmentNumber(const char *name, int fallback, int least = 1)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    // A value that is not a number, or is below least, falls back. So "0" is kept only where least
    // is 0, as for TOLVAR_SEARCH_MEMORY.
    return ok && value >= least ? value : fallback;
}

QString databaseLocation(const AppServerOptions &options)
{
    return options.database.isEmpty() ? QStringLiteral("data/tolvar.db") : options.database;
}

void seedAsAsked(Store &store, const AppServerOptions &options)
{
    if (!options.fixture && !options.demo)
        return;
    // Each seed looks for an empty database first; servers starting at once must not both find one.
    const StartupLock lock(store.database(), store.backend());
    if (options.fixture)
        seedFixture(store);
    if (options.demo)
        seedDemo(store);
}

class StoreBackend final : public Backend
{
public:
    explicit StoreBackend(const AppServerOptions &options)
        : m_store(std::make_shared<Store>(databaseLocation(options)))
    {
        seedAsAsked(*m_store, options);
        // Unset or unusable variables keep MethodOptions' own defaults.
        m_options.programVersion = environmentNumber("TOLVAR_PROGRAM_VERSION", m_options.programVersion);
        m_options.maxSearchRows = environmentNumber("TOLVAR_SEARCH_LIMIT", m_options.maxSearchRows);
        // Zero seconds turns the memory off.
        m_store->rankedSearches().setLifetime(std::chrono::seconds(environmentNumber("TOLVAR_SEARCH_MEMORY", 10, 0)));
        WebOptions web{.installerFile = qEnvironmentVariable("TOLVAR_INSTALLER_FILE"), .metrics = options.rpc.metrics};
        web.tls = options.rpc.tls;
        // The web host shares the store with the methods. It listens on the RPC address, at the
        // http port.
        m_web = std::make_unique<WebHost>(m_store, std::move(web));
        m_web->listen(options.address, options.httpPort);
    }

    void registerMethods(MethodTable &table) override { appserver::registerMethods(table, m_store, m_options); }
    quint16 httpPort() const override { return m_web->port(); }
    std::shared_ptr<const CallerDirectory> callers() const override
    {
        // A new directory over the shared store is made on each call.
        return std::make_shared<WorkstationDirectory>(m_store);
    }

private:
    std::shared_ptr<Store> m_store;
    MethodOptions m_options;
    std::unique_ptr<WebHost> m_web;
};

} // namespace

void addWorkstation(const AppServerOptions &options, const QString &machineId, const QString &userName)
{
    Store store(databaseLocation(options));
    seedAsAsked(store, options);
    registerWorkstation(store, machineId, userName);
}

void backupDatabase(const AppServerOptions &options, const QString &target)
{
    Store store(databaseLocation(options));
    backupDatabase(store, target);
}

std::unique_ptr<Backend> makeBackend(const AppServerOptions &options)
{
    return std::make_unique<StoreBackend>(options);
}

} // namespace appserver
