/*
 * Builds a listening TCP socket from system calls: open() turns the Qt address into a sockaddr,
 * then creates, binds and listens. It reads the bound port back, so port 0 reports the port the
 * kernel chose. The descriptor stays open until destruction; shutdown() only wakes blocked
 * accept() calls.
 */
#include "appserver/rpc/ListeningSocket.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace appserver {

namespace {

// Passed to listen(); the kernel may cap it lower.
constexpr int Backlog = 256;

// Fills *storage for the address; any-address without a protocol listens on IPv6 and IPv4.
socklen_t socketAddress(const QHostAddress &address, quint16 port, sockaddr_storage *storage)
{
    *storage = {};
    // Only an IPv4 address takes the IPv4 path; every other address, including the dual-stack Any,
    // gets an IPv6 socket.
    if (address.protocol() == QAbstractSocket::IPv4Protocol) {
        auto *in = reinterpret_cast<sockaddr_in *>(storage);
        in->sin_family = AF_INET;
        in->sin_port = htons(port);
        in->sin_addr.s_addr = htonl(address.toIPv4Address());
        return sizeof(sockaddr_in);
    }
    auto *in6 = reinterpret_cast<sockaddr_in6 *>(storage);
    in6->sin6_family = AF_INET6;
    in6->sin6_port = htons(port);
    // Any maps to the IPv6 wildcard, which open() then makes accept IPv4 too; a scope id that is
    // not a number gives 0.
    const Q_IPV6ADDR bytes = address == QHostAddress(QHostAddress::Any) ? Q_IPV6ADDR{} : address.toIPv6Address();
    std::memcpy(&in6->sin6_addr, bytes.c, sizeof bytes.c);
    in6->sin6_scope_id = address.scopeId().toUInt();
    return sizeof(sockaddr_in6);
}

// Reads errno at the moment of the call, so it must run before anything else, such as ::close, can
// change it.
QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

} // namespace

// m_descriptor is -1 after a failed open(), so only a socket that was opened gets closed.
ListeningSocket::~ListeningSocket()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

bool ListeningSocket::open(const QHostAddress &address, quint16 port, QString *error)
{
    if (address.isNull()) {
        *error = QStringLiteral("no address to listen on");
        return false;
    }
    sockaddr_storage storage;
    socklen_t length = socketAddress(address, port, &storage);
    // SOCK_CLOEXEC keeps the listening socket out of any process started with exec.
    m_descriptor = ::socket(storage.ss_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_descriptor < 0) {
        *error = systemError();
        return false;
    }
    const int on = 1;
    const int off = 0;
    ::setsockopt(m_descriptor, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    // With V6ONLY off the IPv6 wildcard socket also takes IPv4 connections as mapped addresses;
    // only the Any case needs it.
    if (storage.ss_family == AF_INET6 && address == QHostAddress(QHostAddress::Any))
        ::setsockopt(m_descriptor, IPPROTO_IPV6, IPV6_V6ONLY, &off, sizeof off);
    // The calls stop at the first failure and errno is read before the close. getsockname rewrites
    // storage with the bound address, which is where port 0 is resolved.
    if (::bind(m_descriptor, reinterpret_cast<sockaddr *>(&storage), length) != 0 || ::listen(m_descriptor, Backlog) != 0
        || ::getsockname(m_descriptor, reinterpret_cast<sockaddr *>(&storage), &length) != 0) {
        *error = systemError();
        ::close(m_descriptor);
        m_descriptor = -1;
        return false;
    }
    m_port = ntohs(storage.ss_family == AF_INET ? reinterpret_cast<sockaddr_in *>(&storage)->sin_port
                                                 : reinterpret_cast<sockaddr_in6 *>(&storage)->sin6_port);
    return true;
}

void ListeningSocket::setAcceptTimeout(int ms)
{
    // Splits milliseconds into seconds and microseconds, e.g. 2500 gives {2, 500000}.
    const timeval timeout{ms / 1000, (ms % 1000) * 1000};
    ::setsockopt(m_descriptor, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
}

void ListeningSocket::shutdown()
{
    ::shutdown(m_descriptor, SHUT_RDWR);
}

} // namespace appserver
