#pragma once

#include "wire/Frame.h"

#include <QSslConfiguration>
#include <atomic>
#include <memory>
#include <optional>

namespace appserver {

class CallGate;
class CallMetrics;

struct RpcServerOptions {
    wire::FrameLimits limits = {};
    // How long a connection may take to deliver its next complete request; 0 waits forever.
    int idleTimeoutMs = 30000;
    // Connections open at once; further ones wait in the listen backlog until one ends.
    int maxConnections = 10000;
    // Threads running handlers; each holds its own database connection.
    int workers = 16;
    // Connections one peer address may hold open; more are closed at once. 0: no limit.
    int maxPerAddress = 64;
    // Set: the port speaks TLS with this certificate and key.
    std::optional<QSslConfiguration> tls = {};
    // Where the server keeps the number of connections open now, for whoever reports on it (the
    // web host's metrics, say); null: the server keeps its own.
    std::shared_ptr<std::atomic<int>> openConnections = {};
    // Admits each call (see CallGate); without one every method is open to every caller.
    std::shared_ptr<const CallGate> gate = {};
    std::shared_ptr<CallMetrics> metrics = {}; // counts calls when set
};

} // namespace appserver
