#pragma once

#include <QByteArray>
#include <QString>

namespace wire {

// Limits a peer's frames must keep; a frame beyond them is bad input.
struct FrameLimits {
    qsizetype maxHeader = 4 * 1024;
    qint64 maxBody = 64LL * 1024 * 1024;
};

// "Content-Length: N\r\n\r\n" followed by the N bytes of the body.
QByteArray encodeFrame(const QByteArray &body);

// Incremental reader for a byte stream of frames: feed it whatever the socket delivered,
// then take frames out until it needs more. Once it reports an error it stays in error.
class FrameReader
{
public:
    enum class Status { NeedMore, Frame, Error };

    explicit FrameReader(FrameLimits limits = {});

    void append(const QByteArray &bytes);
    void append(const char *data, qsizetype size);

    // Takes the next complete frame's body into *body.
    Status next(QByteArray *body);

    bool hasError() const { return !m_error.isEmpty(); }
    QString error() const { return m_error; }
    // Bytes received but not yet taken as a frame (a peer that stopped mid-frame leaves some).
    qsizetype pending() const { return m_buffer.size() - m_pos; }

private:
    bool parseHeader(qsizetype headerEnd);
    Status fail(const QString &why);

    FrameLimits m_limits;
    QByteArray m_buffer;
    qsizetype m_pos = 0;
    qint64 m_bodyLength = -1; // known once the header section has been read
    QString m_error;
};

} // namespace wire
