#pragma once

#include "server/Connection.h"
#include "server/TServerMethods1Client.h"

#include <memory>

// The three ways a server call is made. Each frame releases its proxy and closes (or frees) its
// connection when it goes out of scope, on the error path too:
//
//   FrameA frame(bagc, 0);          // a private copy of bagc, opened with BaglantiKontrol
//   if (!frame.opened()) return failed();
//   dataSet.SetData(frame.proxy().SepetVer2(carino));

// Form A: a private copy of the main connection; usable on any thread.
class FrameA
{
public:
    FrameA(const Connection &main, int uyar);
    ~FrameA();
    FrameA(const FrameA &) = delete;
    FrameA &operator=(const FrameA &) = delete;

    bool opened() const { return m_opened; }
    Connection &connection() { return *m_copy; }
    // The proxy of this frame, made at first use. Throws when the connection could not be opened.
    TServerMethods1Client &proxy();
    // Frees the current proxy and makes a new one on the same connection.
    TServerMethods1Client &nextProxy();

private:
    std::unique_ptr<Connection> m_copy;
    std::unique_ptr<TServerMethods1Client> m_proxy;
    bool m_opened = false;
};

// Form B: a connection that outlives the call (the main connection or a dialog's), opened with
// BaglantiKontrol and closed again afterwards.
class FrameB
{
public:
    FrameB(Connection &connection, int uyar);
    ~FrameB();
    FrameB(const FrameB &) = delete;
    FrameB &operator=(const FrameB &) = delete;

    bool opened() const { return m_opened; }
    TServerMethods1Client &proxy();
    TServerMethods1Client &nextProxy();

private:
    Connection &m_connection;
    std::unique_ptr<TServerMethods1Client> m_proxy;
    bool m_opened = false;
};

// Form C: a dialog's connection opened with one attempt; a failure to open is thrown to the caller.
class FrameC
{
public:
    explicit FrameC(Connection &connection);
    ~FrameC();
    FrameC(const FrameC &) = delete;
    FrameC &operator=(const FrameC &) = delete;

    TServerMethods1Client &proxy();
    TServerMethods1Client &nextProxy();

private:
    Connection &m_connection;
    std::unique_ptr<TServerMethods1Client> m_proxy;
};
