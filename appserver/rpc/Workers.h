#pragma once

#include "appserver/rpc/ConnectionRegistry.h"
#include "appserver/rpc/RpcServerOptions.h"

#include <condition_variable>
#include <list>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace appserver {

class ListeningSocket;
class MethodTable;

// The threads that serve connections. Each blocks in accept() on the listening socket and serves
// the connection it gets from start to end, so no connection waits for a hand-over between
// threads, and a slow handler holds up only its own connection. A spare worker or two wait in
// accept(); more start as connections arrive, up to the connection limit, beyond which connections
// wait in the listen backlog. Workers left idle for a while retire.
class Workers
{
public:
    Workers(ListeningSocket &socket, std::shared_ptr<const MethodTable> methods, const RpcServerOptions &options);
    // Ends every connection (a handler already running finishes first) and waits for the workers
    // to end, their thread-local clean-up (database connections) included.
    ~Workers();

private:
    void spawn(); // with m_mutex held
    void joinRetired(); // with m_mutex held
    void work();
    bool retires(int acceptError) const; // with m_mutex held
    void serveConnection(int descriptor);

    ListeningSocket &m_socket;
    std::shared_ptr<const MethodTable> m_methods;
    RpcServerOptions m_options;
    ConnectionRegistry m_registry;

    std::mutex m_mutex;
    std::condition_variable m_allGone;
    // Joined, not detached: a worker's thread-local clean-up closes its database connection,
    // which must be over before the store behind the methods goes away.
    std::list<std::thread> m_threads;
    std::vector<std::thread::id> m_retired; // returned from work(), not joined yet
    int m_total = 0;
    int m_idle = 0;
    bool m_stopping = false;
};

} // namespace appserver
