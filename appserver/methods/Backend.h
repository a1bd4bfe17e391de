#pragma once

#include "appserver/rpc/RpcServerOptions.h"

#include <QHostAddress>
#include <QString>
#include <memory>

namespace appserver {

class CallerDirectory;
class MethodTable;

struct AppServerOptions {
    QHostAddress address = QHostAddress(QHostAddress::LocalHost);
    quint16 port = 9090;        // 0: any free port
    QString database = {};      // SQLite file path or postgresql://…; empty: the backend's default
    bool demo = false;          // fill the database with the demo world
    bool fixture = false;       // fill it with the small world the tests expect
    quint16 httpPort = 8080;    // web host; 0: any free port
    bool trustNetwork = false;  // every caller may call every method (a closed LAN only)
    RpcServerOptions rpc = {};
};

// What stands behind the RPC listener: the store, the methods over it, the demo and fixture data
// and the web host. AppServer creates it, and later destroys it, on a thread of its own that runs
// an event loop, so objects the backend creates (an HTTP server, say) keep being served while the
// owner of AppServer blocks.
class Backend
{
public:
    virtual ~Backend() = default;
    // Called once, before the RPC listener opens.
    virtual void registerMethods(MethodTable &table) = 0;
    // The web host's port once started; 0 when there is none.
    virtual quint16 httpPort() const { return 0; }
    // Who the workstations are, for admitting calls; nullptr when the backend knows none.
    virtual std::shared_ptr<const CallerDirectory> callers() const { return nullptr; }
};

// Opens (and seeds, as the options ask) the store and starts the web host (serving the metrics
// in options.rpc.metrics); throws
// std::runtime_error with a clear text when it cannot.
std::unique_ptr<Backend> makeBackend(const AppServerOptions &options);

// Registers (or moves) a workstation's machine identifier to a user of the database the options
// name, seeding it first as they ask, and returns. Defined beside makeBackend; throws an
// exception with the reason (std::invalid_argument for an unknown user or an empty identifier).
void addWorkstation(const AppServerOptions &options, const QString &machineId, const QString &userName);

// Copies the SQLite database the options name to `target` while it may be in use. Throws
// std::runtime_error with the reason.
void backupDatabase(const AppServerOptions &options, const QString &target);

} // namespace appserver
