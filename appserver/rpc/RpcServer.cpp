#include "appserver/rpc/RpcServer.h"

#include "appserver/rpc/ListeningSocket.h"
#include "appserver/rpc/Workers.h"

namespace appserver {

RpcServer::RpcServer(std::shared_ptr<const MethodTable> methods, Options options, QObject *parent)
    : QObject(parent)
    , m_methods(std::move(methods))
    , m_options(options)
{
}

RpcServer::~RpcServer()
{
    close();
}

bool RpcServer::listen(const QHostAddress &address, quint16 port)
{
    close();
    auto socket = std::make_unique<ListeningSocket>();
    if (!socket->open(address, port, &m_error))
        return false;
    m_error.clear();
    m_socket = std::move(socket);
    m_workers = std::make_unique<Workers>(*m_socket, m_methods, m_options);
    return true;
}

quint16 RpcServer::port() const
{
    return m_socket ? m_socket->port() : 0;
}

void RpcServer::close()
{
    m_workers.reset();
    m_socket.reset();
}

} // namespace appserver
