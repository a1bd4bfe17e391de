#pragma once

#include "wire/Frame.h"

#include <memory>

namespace appserver {

class CallGate;
class CallMetrics;

struct RpcServerOptions {
    wire::FrameLimits limits = {};
    // How long a connection may take to deliver its next complete request; 0 waits forever.
    int idleTimeoutMs = 30000;
    // Connections served at once; further ones wait until one ends.
    int maxConnections = 64;
    // Admits each call (see CallGate); without one every method is open to every caller.
    std::shared_ptr<const CallGate> gate = {};
    std::shared_ptr<CallMetrics> metrics = {}; // counts calls and open connections when set
};

} // namespace appserver
