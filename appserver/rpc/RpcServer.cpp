#include "appserver/rpc/RpcServer.h"

#include "appserver/rpc/Listener.h"

namespace appserver {

RpcServer::RpcServer(std::shared_ptr<const MethodTable> methods, Options options, QObject *parent)
    : QObject(parent)
    , m_methods(std::move(methods))
    , m_options(options)
{
    m_pool.setMaxThreadCount(qMax(1, m_options.maxConnections));
    m_thread.setObjectName(QStringLiteral("rpc-listener"));
    m_listener = new Listener(m_methods, m_options, m_registry, m_pool);
    m_listener->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_listener, &QObject::deleteLater);
    m_thread.start();
}

RpcServer::~RpcServer()
{
    close();
    m_thread.quit();
    m_thread.wait();
}

bool RpcServer::listen(const QHostAddress &address, quint16 port)
{
    bool ok = false;
    QMetaObject::invokeMethod(
        m_listener,
        [&] {
            ok = m_listener->listen(address, port);
            m_port = ok ? m_listener->serverPort() : 0;
            m_error = ok ? QString() : m_listener->errorString();
        },
        Qt::BlockingQueuedConnection);
    return ok;
}

void RpcServer::close()
{
    QMetaObject::invokeMethod(m_listener, [this] { m_listener->shutdown(); }, Qt::BlockingQueuedConnection);
    m_registry.shutdownAll();
    m_pool.waitForDone();
    m_port = 0;
}

} // namespace appserver
