/*
 * Runs a loopback TCP listener on a port the system picks and serves connections one at a time on
 * a background thread. For each connection it feeds the received bytes to a wire::FrameReader
 * until the reader stops asking for more, then sends back every byte it received and closes. The
 * constructor binds, listens and reads the port back before it starts the thread. The destructor
 * sets the stop flag and shuts the listener down so that the blocked accept returns and the thread
 * can be joined.
 */
#include "BareEchoServer.h"

#include "wire/Frame.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

BareEchoServer::BareEchoServer()
{
    m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
    const int on = 1;
    ::setsockopt(m_listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (::bind(m_listener, reinterpret_cast<sockaddr *>(&address), length) != 0 || ::listen(m_listener, 128) != 0
        || ::getsockname(m_listener, reinterpret_cast<sockaddr *>(&address), &length) != 0) {
        ::close(m_listener);
        throw std::runtime_error("bare echo server cannot listen");
    }
    // getsockname filled address with the port the kernel picked for the zero port given to bind,
    // so port() reports a real port.
    m_port = ntohs(address.sin_port);
    m_thread = std::thread([this] { serve(); });
}

BareEchoServer::~BareEchoServer()
{
    m_stopping = true;
    ::shutdown(m_listener, SHUT_RDWR);
    m_thread.join();
    ::close(m_listener);
}

void BareEchoServer::serve()
{
    char buffer[16 * 1024];
    while (!m_stopping) {
        const int connection = ::accept(m_listener, nullptr, nullptr);
        if (connection < 0)
            continue;
        const int on = 1;
        ::setsockopt(connection, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        wire::FrameReader reader;
        QByteArray received;
        QByteArray body;
        while (reader.next(&body) == wire::FrameReader::Status::NeedMore) {
            const ssize_t n = ::recv(connection, buffer, sizeof buffer, 0);
            if (n <= 0)
                break;
            reader.append(buffer, n);
            // The raw bytes are kept, header included, so the reply is itself a whole frame that
            // the client's reader can parse.
            received.append(buffer, n);
        }
        ::send(connection, received.constData(), size_t(received.size()), MSG_NOSIGNAL);
        ::close(connection);
    }
}
