#pragma once

#include "appserver/methods/Backend.h"

#include <functional>
#include <memory>
#include <thread>

class QEventLoop;

namespace appserver {

class CallMetrics;
class MethodTable;
class RpcServer;

// The whole application server: the method table, the backend behind it and the RPC listener.
// main() and the in-process test server both run exactly this.
class AppServer
{
public:
    explicit AppServer(AppServerOptions options);
    ~AppServer();

    // Opens the backend, registers every method and starts listening; once only.
    // Throws std::runtime_error with the reason when any of it fails.
    void start();
    void stop();

    quint16 port() const { return m_port; }
    quint16 httpPort() const { return m_httpPort; }
    // For replacing a handler while the server runs.
    MethodTable &methods() { return *m_methods; }
    const CallMetrics &metrics() const { return *m_options.rpc.metrics; }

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
