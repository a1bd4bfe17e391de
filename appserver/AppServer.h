#pragma once

#include "appserver/rpc/RpcServerOptions.h"

#include <QHostAddress>
#include <QString>
#include <functional>
#include <memory>
#include <thread>

class QEventLoop;

namespace appserver {

class MethodTable;
class RpcServer;

struct AppServerOptions {
    QHostAddress address = QHostAddress(QHostAddress::LocalHost);
    quint16 port = 9090;        // 0: any free port
    QString database = {};      // SQLite file path or postgresql://…; empty: the backend's default
    bool demo = false;          // fill the database with the demo world
    bool fixture = false;       // fill it with the small world the tests expect
    quint16 httpPort = 8080;    // web host; 0: any free port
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
};

// Opens (and seeds, as the options ask) the store and starts the web host; throws
// std::runtime_error with a clear text when it cannot. Defined by the library that
// appserver/CMakeLists.txt is told about; see there.
std::unique_ptr<Backend> makeBackend(const AppServerOptions &options);

// Registers (or moves) a workstation's machine identifier to a user of the database the options
// name, seeding it first as they ask, and returns. Defined beside makeBackend; throws an
// exception with the reason (std::invalid_argument for an unknown user or an empty identifier).
void addWorkstation(const AppServerOptions &options, const QString &machineId, const QString &userName);

// The whole application server: the method table, the backend behind it and the RPC listener.
// main() and the in-process test server both run exactly this.
class AppServer
{
public:
    explicit AppServer(AppServerOptions options);
    ~AppServer();

    // False in a build without the store and its methods: only the health methods answer.
    static bool hasBackend();

    // Opens the backend, registers every method and starts listening; once only.
    // Throws std::runtime_error with the reason when any of it fails.
    void start();
    void stop();

    quint16 port() const { return m_port; }
    quint16 httpPort() const { return m_httpPort; }
    // For replacing a handler while the server runs.
    MethodTable &methods() { return *m_methods; }

private:
    void runOnServiceThread(const std::function<void()> &work);

    AppServerOptions m_options;
    std::shared_ptr<MethodTable> m_methods;
    // A joinable thread rather than a QThread: QThread::wait() returns before the thread has run
    // its thread-exit cleanups (OpenSSL's and GLib's per-thread state, say), which then race the
    // process's own teardown; joining waits for all of it.
    std::thread m_serviceThread;
    QEventLoop *m_serviceLoop = nullptr; // lives, runs and ends on m_serviceThread
    std::unique_ptr<Backend> m_backend;
    std::unique_ptr<RpcServer> m_rpc;
    bool m_started = false;
    quint16 m_port = 0;
    quint16 m_httpPort = 0;
};

} // namespace appserver
