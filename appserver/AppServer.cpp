/*
 * Builds the server in two steps. The constructor fills in the shared call metrics and the
 * open-connection counter and registers the health methods. start then creates the backend on the
 * service thread, lets it add its methods, and checks that every method declares an access rule.
 * It then opens the RPC listener behind a call gate made from the backend's callers. stop tears
 * the listener down before the backend.
 */
#include "appserver/AppServer.h"

#include "appserver/rpc/CallGate.h"
#include "appserver/rpc/CallMetrics.h"
#include "appserver/rpc/EventThread.h"
#include "appserver/rpc/HealthMethods.h"
#include "appserver/rpc/MethodTable.h"
#include "appserver/rpc/RpcServer.h"

#include <stdexcept>

namespace appserver {

namespace {

// A method that says nothing about who may call it would be open to every caller.
void requireAccessRules(const MethodTable &methods)
{
    // Runs after the backend has registered its methods, so health and backend methods are both
    // checked; the first one without a rule aborts start.
    for (const QString &name : methods.names()) {
        if (!methods.find(name)->access)
            throw std::runtime_error("Method " + name.toStdString() + " declares no access rule");
    }
}

} // namespace

AppServer::AppServer(AppServerOptions options)
    : m_options(std::move(options))
    , m_methods(std::make_shared<MethodTable>())
    , m_service(std::make_unique<EventThread>("appserver-svc"))
{
    if (!m_options.rpc.metrics)
        m_options.rpc.metrics = std::make_shared<CallMetrics>();
    registerHealthMethods(*m_methods);
    if (!m_options.rpc.openConnections)
        m_options.rpc.openConnections = std::make_shared<std::atomic<int>>(0);
    m_options.rpc.metrics->watchOpenConnections(m_options.rpc.openConnections);
}

AppServer::~AppServer()
{
    stop();
}

void AppServer::start()
{
    if (m_started)
        throw std::logic_error("The application server was already started");
    // Set before anything can fail and never cleared, so a start that threw cannot be retried on
    // the same object.
    m_started = true;
    m_service->run([this] {
        m_backend = makeBackend(m_options);
        m_backend->registerMethods(*m_methods);
        m_httpPort = m_backend->httpPort();
    });
    try {
        requireAccessRules(*m_methods);
    } catch (...) {
        // Undoes what was built so far, then rethrows the original exception.
        stop();
        throw;
    }
    // The gate goes into the options before RpcServer is built from them, and it needs the
    // backend's callers, so it must come between the two.
    m_options.rpc.gate = std::make_shared<CallGate>(m_backend->callers(), m_options.trustNetwork);
    m_rpc = std::make_unique<RpcServer>(m_methods, m_options.rpc);
    if (!m_rpc->listen(m_options.address, m_options.port)) {
        // Built before stop because stop resets m_rpc, and errorString is read from it.
        const QString why = QStringLiteral("Cannot listen on %1 port %2: %3")
                                .arg(m_options.address.toString())
                                .arg(m_options.port)
                                .arg(m_rpc->errorString());
        stop();
        throw std::runtime_error(why.toStdString());
    }
    m_port = m_rpc->port();
}

void AppServer::stop()
{
    // The listener goes first, then the backend is destroyed on the service thread that created
    // it.
    m_rpc.reset();
    if (m_backend)
        m_service->run([this] { m_backend.reset(); });
}

int AppServer::openConnections() const
{
    return *m_options.rpc.openConnections;
}

} // namespace appserver
