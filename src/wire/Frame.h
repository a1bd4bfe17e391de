#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace wire {

// Limits a peer's frames must keep; a frame beyond them is bad input.
struct FrameLimits {
    qsizetype maxHeader = 4 * 1024;
    qint64 maxBody = 64LL * 1024 * 1024;
};

// "Content-Length: N\r\n\r\n" followed by the N bytes of the body. A non-empty `workstation`
// adds a "Workstation:" header line (line breaks and other control characters are left out).
QByteArray encodeFrame(const QByteArray &body, QByteArrayView workstation = {});

// One header line of a frame, its name as the peer wrote it and its value trimmed.
struct FrameHeader {
    QByteArray name;
    QByteArray value;
};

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
    // The header lines of the frame next() returned last.
    const QList<FrameHeader> &headers() const { return m_headers; }
    // The value of the last frame's header `name` (case-insensitive); empty when it had none.
    QByteArray header(QByteArrayView name) const;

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
    QList<FrameHeader> m_pendingHeaders; // of the frame whose body is still arriving
    QList<FrameHeader> m_headers;
};

} // namespace wire
