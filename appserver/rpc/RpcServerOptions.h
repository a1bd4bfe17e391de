#pragma once

#include "wire/Frame.h"

namespace appserver {

struct RpcServerOptions {
    wire::FrameLimits limits = {};
    // How long a connection may take to deliver its next complete request; 0 waits forever.
    int idleTimeoutMs = 30000;
    // Connections served at once; further ones wait until one ends.
    int maxConnections = 64;
};

} // namespace appserver
