#pragma once

#include "appserver/AppServer.h"
#include "appserver/rpc/MethodTable.h"

#include <QTemporaryDir>
#include <memory>

// The whole application server, in-process on 127.0.0.1 with ephemeral ports, over a fresh SQLite
// database in a temporary folder filled with the test fixture (in builds that have the store).
// Starting it points the client under test at it (setClientEnvironment).
class TestServer
{
public:
    // Most tests call methods for whichever customer they examine, so by default the server
    // trusts its callers as on a closed network; tests of who may call what ask for Checked.
    enum class Callers { Trusted, Checked };

    // Throws std::runtime_error when the server cannot start.
    explicit TestServer(appserver::RpcServerOptions rpc = {}, Callers callers = Callers::Trusted);
    ~TestServer();

    // The ports stay known after stop(): a closed port is how a test shows a server that is down.
    quint16 port() const { return m_port; }
    quint16 httpPort() const { return m_httpPort; }
    QString databasePath() const;
    const appserver::CallMetrics &metrics() const { return m_server->metrics(); }

    // Stands in for a method, to simulate faults: errors, wrong sizes, slowness.
    void replaceHandler(const QString &name, appserver::Handler handler);
    // The handler that now answers `name`, to wrap it in a fault.
    appserver::Handler handler(const QString &name) const;
    void stop();

    // Sets TOLVAR_SERVER_HOST, TOLVAR_SERVER_PORT and, when there is a web host, TOLVAR_WEB_ROOT.
    void setClientEnvironment() const;

private:
    QTemporaryDir m_dir;
    std::unique_ptr<appserver::AppServer> m_server;
    quint16 m_port = 0;
    quint16 m_httpPort = 0;
};
