#pragma once

#include "appserver/rpc/RpcServerOptions.h"

#include <QRunnable>
#include <functional>
#include <memory>

class QTcpSocket;
namespace wire { class FrameReader; }

namespace appserver {

class ConnectionRegistry;
class MethodTable;

// Serves one accepted connection on a pool thread with blocking socket calls: reads frames,
// answers each request in turn, and closes after a framing error, an error answer, the peer's
// close or the idle timeout. Handlers therefore only ever hold up their own connection.
class Session : public QRunnable
{
public:
    Session(qintptr descriptor, std::shared_ptr<const MethodTable> methods, const RpcServerOptions &options,
            ConnectionRegistry &registry, std::function<void()> ended);
    void run() override;

private:
    enum class Read { Frame, Bad, Closed };

    void serve(QTcpSocket &socket);
    Read readFrame(QTcpSocket &socket, wire::FrameReader &reader, QByteArray *body) const;
    bool send(QTcpSocket &socket, const QByteArray &body) const;
    void answerAndClose(QTcpSocket &socket, const QByteArray &body) const;

    qintptr m_descriptor;
    std::shared_ptr<const MethodTable> m_methods;
    RpcServerOptions m_options;
    ConnectionRegistry &m_registry;
    std::function<void()> m_ended;
};

} // namespace appserver
