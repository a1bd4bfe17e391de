#pragma once

#include "appserver/methods/Backend.h"

#include <memory>

namespace appserver {

class CallMetrics;
class EventThread;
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

    // RPC connections open now; any thread may ask. The backend reads the same count through
    // AppServerOptions::rpc.openConnections.
    int openConnections() const;

private:

    AppServerOptions m_options;
    std::shared_ptr<MethodTable> m_methods;
    // The backend lives on a thread of its own with an event loop (see Backend).
    std::unique_ptr<EventThread> m_service;
    std::unique_ptr<Backend> m_backend;
    std::unique_ptr<RpcServer> m_rpc;
    bool m_started = false;
    quint16 m_port = 0;
    quint16 m_httpPort = 0;
};

} // namespace appserver
