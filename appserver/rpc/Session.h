#pragma once

#include "appserver/rpc/RpcServerOptions.h"

#include <QHostAddress>
#include <QObject>
#include <QTimer>

class QTcpSocket;

namespace appserver {

struct Reply;

// One connection's conversation, driven by the event loop of the I/O thread: collects the bytes
// of the next request, hands the complete request out through request(), stops reading until its
// answer comes back through answer(), and so on in turn. Ends (and says so through ended()) after
// a framing error, an error answer, the peer's close or the idle timeout; the owner deletes it.
class Session : public QObject
{
    Q_OBJECT
public:
    // Takes the socket, connected (and, for TLS, starting its handshake).
    Session(QTcpSocket *socket, const QHostAddress &peer, const RpcServerOptions &options, QObject *parent);

    QHostAddress peer() const { return m_peer; }
    // The answer to the request last handed out.
    void answer(const Reply &reply);

signals:
    void request(const QByteArray &body);
    void ended();

private:
    enum class State { Reading, Busy, Closing, Ended };

    void readFrames();
    void send(const QByteArray &body);
    void answerAndClose(const QByteArray &body);
    void written();
    bool allWritten() const;
    void drain();
    void timedOut();
    void restartIdleTimer();
    void finish();

    QTcpSocket *m_socket;
    QHostAddress m_peer;
    const RpcServerOptions &m_options;
    wire::FrameReader m_reader;
    QTimer m_timer;
    State m_state = State::Reading;
    bool m_halfClosed = false;
    qint64 m_drained = 0;
};

} // namespace appserver
