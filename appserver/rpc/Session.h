#pragma once

#include "appserver/rpc/RpcServerOptions.h"

#include <QDeadlineTimer>

namespace wire { class FrameReader; }

namespace appserver {

class MethodTable;

// One connection's conversation: reads frames, answers each request in turn, and returns after
// a framing error, an error answer, the peer's close or the idle timeout. The caller closes.
//
// The session runs on a worker thread of its own, so it talks to the socket with plain blocking
// system calls: the event machinery of QTcpSocket would buy nothing here, and setting one up per
// connection costs more than a whole short exchange.
class Session
{
public:
    Session(int descriptor, const MethodTable &methods, const RpcServerOptions &options);
    void serve();

private:
    enum class Read { Frame, Bad, Closed };

    Read readFrame(wire::FrameReader &reader, QByteArray *body) const;
    bool send(const QByteArray &body) const;
    void answerAndClose(const QByteArray &body) const;
    QDeadlineTimer idleDeadline() const;

    int m_descriptor;
    const MethodTable &m_methods;
    const RpcServerOptions &m_options;
};

} // namespace appserver
