/*
 * Runs the whole application server inside the test process on the loopback address, over a
 * database file in a temporary folder. The constructor starts the server with port 0 for both
 * listeners, reads back the ports actually bound, and exports them to the environment for the
 * client under test. replaceHandler and handler reach into the server's method table, so a test
 * can swap a method or wrap it.
 */
#include "tests/support/TestServer.h"

#include <stdexcept>

TestServer::TestServer(appserver::RpcServerOptions rpc, Callers callers)
{
    if (!m_dir.isValid())
        throw std::runtime_error("Cannot create a temporary folder for the test database");
    appserver::AppServerOptions options;
    options.address = QHostAddress(QHostAddress::LocalHost);
    // Port 0 lets the system pick free ports, and the real ones are read back after start.
    options.port = 0;
    options.httpPort = 0;
    options.database = databasePath();
    options.fixture = true;
    options.rpc = rpc;
    options.trustNetwork = callers == Callers::Trusted;
    m_server = std::make_unique<appserver::AppServer>(options);
    m_server->start();
    m_port = m_server->port();
    m_httpPort = m_server->httpPort();
    // This must run after start, once m_port and m_httpPort hold the bound ports.
    setClientEnvironment();
}

TestServer::~TestServer() = default;

QString TestServer::databasePath() const
{
    return m_dir.filePath(QStringLiteral("tolvar.db"));
}

void TestServer::replaceHandler(const QString &name, appserver::Handler handler)
{
    m_server->methods().replaceHandler(name, std::move(handler));
}

appserver::Handler TestServer::handler(const QString &name) const
{
    const auto entry = m_server->methods().find(name);
    // An unknown name throws std::invalid_argument instead of returning an empty handler.
    if (!entry)
        throw std::invalid_argument("no such method: " + name.toStdString());
    return entry->handler;
}

void TestServer::stop()
{
    m_server->stop();
}

void TestServer::setClientEnvironment() const
{
    qputenv("TOLVAR_SERVER_HOST", "127.0.0.1");
    qputenv("TOLVAR_SERVER_PORT", QByteArray::number(m_port));
    // An HTTP port of zero means there is no web listener, so the web root variable is left
    // untouched.
    if (m_httpPort != 0)
        qputenv("TOLVAR_WEB_ROOT", "http://127.0.0.1:" + QByteArray::number(m_httpPort) + '/');
}
