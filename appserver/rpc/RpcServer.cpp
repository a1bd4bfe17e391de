#include "appserver/rpc/RpcServer.h"

#include "appserver/rpc/ConnectionHub.h"
#include "appserver/rpc/EventThread.h"
#include "appserver/rpc/Workers.h"

namespace appserver {

RpcServer::RpcServer(std::shared_ptr<const MethodTable> methods, Options options, QObject *parent)
    : QObject(parent)
    , m_methods(std::move(methods))
    , m_options(std::move(options))
{
    if (!m_options.openConnections)
        m_options.openConnections = std::make_shared<std::atomic<int>>(0);
}

RpcServer::~RpcServer()
{
    close();
}

bool RpcServer::listen(const QHostAddress &address, quint16 port)
{
    close();
    m_io = std::make_unique<EventThread>("rpc-io");
    m_workers = std::make_unique<Workers>(m_options.workers);
    m_io->run([&] {
        m_hub = new ConnectionHub(m_methods, m_options, *m_workers);
        if (m_hub->listen(address, port)) {
            m_port = m_hub->serverPort();
            return;
        }
        m_error = m_hub->errorString();
        delete m_hub;
        m_hub = nullptr;
    });
    if (!m_hub) {
        close();
        return false;
    }
    m_error.clear();
    return true;
}

// The order matters: connections end first, so no new request reaches the workers; then the
// workers finish what runs and end, their database connections with them; the answers they still
// send back are dropped with the hub.
void RpcServer::close()
{
    if (m_hub)
        m_io->run([this] { m_hub->shutDown(); });
    m_workers.reset();
    if (m_hub)
        m_io->run([this] { delete m_hub; });
    m_hub = nullptr;
    m_io.reset();
    m_port = 0;
}

} // namespace appserver
