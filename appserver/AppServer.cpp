#include "appserver/AppServer.h"

#include "appserver/rpc/CallGate.h"
#include "appserver/rpc/CallMetrics.h"
#include "appserver/rpc/HealthMethods.h"
#include "appserver/rpc/MethodTable.h"
#include "appserver/rpc/RpcServer.h"

#include <QEventLoop>
#include <QThread>

#include <future>
#include <pthread.h>
#include <stdexcept>

namespace appserver {

namespace {

// A method that says nothing about who may call it would be open to every caller.
void requireAccessRules(const MethodTable &methods)
{
    for (const QString &name : methods.names()) {
        if (!methods.find(name)->access)
            throw std::runtime_error("Method " + name.toStdString() + " declares no access rule");
    }
}

} // namespace

AppServer::AppServer(AppServerOptions options)
    : m_options(std::move(options))
    , m_methods(std::make_shared<MethodTable>())
{
    if (!m_options.rpc.metrics)
        m_options.rpc.metrics = std::make_shared<CallMetrics>();
    registerHealthMethods(*m_methods);
    std::promise<QEventLoop *> started;
    std::future<QEventLoop *> loop = started.get_future();
    m_serviceThread = std::thread([&started] {
        pthread_setname_np(pthread_self(), "appserver-svc");
        QThread::currentThread()->setObjectName(QStringLiteral("appserver-service"));
        QEventLoop serviceLoop;
        started.set_value(&serviceLoop);
        serviceLoop.exec();
    });
    m_serviceLoop = loop.get();
}

AppServer::~AppServer()
{
    stop();
    QMetaObject::invokeMethod(m_serviceLoop, &QEventLoop::quit, Qt::QueuedConnection);
    // Unlike QThread::wait(), the join also waits for the thread's exit cleanups, its database
    // connections' closing among them.
    m_serviceThread.join();
}

void AppServer::start()
{
    if (m_started)
        throw std::logic_error("The application server was already started");
    m_started = true;
    runOnServiceThread([this] {
        m_backend = makeBackend(m_options);
        m_backend->registerMethods(*m_methods);
        m_httpPort = m_backend->httpPort();
    });
    try {
        requireAccessRules(*m_methods);
    } catch (...) {
        stop();
        throw;
    }
    m_options.rpc.gate = std::make_shared<CallGate>(m_backend->callers(), m_options.trustNetwork);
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
        runOnServiceThread([this] { m_backend.reset(); });
}

void AppServer::runOnServiceThread(const std::function<void()> &work)
{
    std::exception_ptr failure;
    QMetaObject::invokeMethod(
        m_serviceLoop,
        [&] {
            try {
                work();
            } catch (...) {
                failure = std::current_exception();
            }
        },
        Qt::BlockingQueuedConnection);
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace appserver
