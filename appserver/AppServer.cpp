#include "appserver/AppServer.h"

#include "appserver/rpc/EventThread.h"
#include "appserver/rpc/HealthMethods.h"
#include "appserver/rpc/MethodTable.h"
#include "appserver/rpc/RpcServer.h"

#include <stdexcept>

namespace appserver {

AppServer::AppServer(AppServerOptions options)
    : m_options(std::move(options))
    , m_methods(std::make_shared<MethodTable>())
    , m_service(std::make_unique<EventThread>("appserver-svc"))
{
    registerHealthMethods(*m_methods);
    if (!m_options.rpc.openConnections)
        m_options.rpc.openConnections = std::make_shared<std::atomic<int>>(0);
}

AppServer::~AppServer()
{
    stop();
}

void AppServer::start()
{
    if (m_started)
        throw std::logic_error("The application server was already started");
    m_started = true;
    m_service->run([this] {
        m_backend = makeBackend(m_options);
        m_backend->registerMethods(*m_methods);
        m_httpPort = m_backend->httpPort();
    });
    m_rpc = std::make_unique<RpcServer>(m_methods, m_options.rpc);
    if (!m_rpc->listen(m_options.address, m_options.port)) {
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
    m_rpc.reset();
    if (m_backend)
        m_service->run([this] { m_backend.reset(); });
}

int AppServer::openConnections() const
{
    return *m_options.rpc.openConnections;
}

} // namespace appserver
