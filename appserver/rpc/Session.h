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
    // A descriptor of its own for the connection, on which a worker may write the next answer
    // straight away, sparing the round trip through this thread; -1 for TLS or while an earlier
    // answer is still being written. The caller closes it.
    int answerDescriptor() const;
    // The answer to the request last handed out, framed, of which the first `sent` bytes were
    // written already (-1: writing failed, the connection is gone).
    void answer(const Reply &reply, const QByteArray &frame, qsizetype sent);

signals:
    void request(const QByteArray &body, const QByteArray &workstation);
    void ended();

private:
    enum class State { Reading, Busy, Closing, Ended };

    void readFrames();
    void send(const QByteArray &frame);
    void answerAndClose(const QByteArray &frame);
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
