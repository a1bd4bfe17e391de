/*
 * Implements the three call frames. Each holds a proxy made on first use over its connection, and
 * each closes that connection in its destructor. The anonymous helpers hold the proxy logic, so
 * the frames differ only in where the connection comes from and how it is opened.
 */
#include "server/CallFrame.h"

#include "server/BaglantiKontrol.h"

namespace {

TServerMethods1Client &ensure(std::unique_ptr<TServerMethods1Client> &proxy, Connection &connection)
{
    if (!proxy)
        proxy = std::make_unique<TServerMethods1Client>(connection);
    return *proxy;
}

// The old proxy is destroyed before the new one is built, so two proxies never exist on one
// connection at the same moment.
TServerMethods1Client &replace(std::unique_ptr<TServerMethods1Client> &proxy, Connection &connection)
{
    proxy.reset();
    return ensure(proxy, connection);
}

} // namespace

FrameA::FrameA(const Connection &main, int uyar)
    : m_copy(main.CloneConnection())
{
    m_opened = BaglantiKontrol(*m_copy, uyar);
}

FrameA::~FrameA()
{
    // The proxy goes first, then the copy is closed; the copy itself is freed with the frame right
    // after.
    m_proxy.reset();
    m_copy->close();
}

TServerMethods1Client &FrameA::proxy()
{
    return ensure(m_proxy, *m_copy);
}

TServerMethods1Client &FrameA::nextProxy()
{
    return replace(m_proxy, *m_copy);
}

FrameB::FrameB(Connection &connection, int uyar)
    : m_connection(connection)
{
    m_opened = BaglantiKontrol(m_connection, uyar);
}

FrameB::~FrameB()
{
    m_proxy.reset();
    m_connection.close();
}

TServerMethods1Client &FrameB::proxy()
{
    return ensure(m_proxy, m_connection);
}

TServerMethods1Client &FrameB::nextProxy()
{
    return replace(m_proxy, m_connection);
}

FrameC::FrameC(Connection &connection)
    : m_connection(connection)
{
    // FrameC has no try-catch here. When open throws, the frame is never built and its destructor
    // never runs, so the error reaches the caller with nothing to undo.
    m_connection.open();
}

FrameC::~FrameC()
{
    m_proxy.reset();
    m_connection.close();
}

TServerMethods1Client &FrameC::proxy()
{
    return ensure(m_proxy, m_connection);
}

TServerMethods1Client &FrameC::nextProxy()
{
    return replace(m_proxy, m_connection);
}
