/*
 * Turns message bodies into frames and back: encodeFrame writes a Content-Length header section
 * and then the body, and FrameReader reads such frames out of a byte stream that arrives in
 * pieces. The reader keeps a single buffer with a read cursor, m_pos. m_bodyLength stays -1 while
 * the header section is still being looked for, and holds the body size once parseHeader has read
 * it. Header lines wait in m_pendingHeaders until their body is complete, and only then become the
 * headers of the returned frame. After fail() the reader ignores appended bytes and next() keeps
 * returning Error.
 */
#include "wire/Frame.h"

#include <QList>

#include <utility>

namespace wire {

namespace {
constexpr QByteArrayView HeaderEnd("\r\n\r\n");
constexpr QByteArrayView LengthHeader("content-length");
} // namespace

QByteArray encodeFrame(const QByteArray &body, QByteArrayView workstation)
{
    QByteArray frame;
    // A size hint only; append grows the buffer if the header lines run longer.
    frame.reserve(body.size() + 32 + workstation.size());
    frame.append("Content-Length: ").append(QByteArray::number(body.size())).append("\r\n");
    if (!workstation.isEmpty()) {
        frame.append("Workstation: ");
        for (char c : workstation) {
            // Keeps printable ASCII and every byte from 0x80 up, so UTF-8 text passes unchanged,
            // and drops CR, LF, other control bytes and DEL so the value cannot end its line or
            // start a new header.
            if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f)
                frame.append(c);
        }
        frame.append("\r\n");
    }
    frame.append("\r\n").append(body);
    return frame;
}

QByteArray FrameReader::header(QByteArrayView name) const
{
    // A linear scan; when a name appears twice, the first line with it wins.
    for (const FrameHeader &h : m_headers) {
        if (QByteArrayView(h.name).compare(name, Qt::CaseInsensitive) == 0)
            return h.value;
    }
    return {};
}

FrameReader::FrameReader(FrameLimits limits)
    : m_limits(limits)
{
}

void FrameReader::append(const QByteArray &bytes)
{
    append(bytes.constData(), bytes.size());
}

void FrameReader::append(const char *data, qsizetype size)
{
    if (hasError())
        return;
    // Drop what earlier frames consumed before the buffer grows again.
    if (m_pos > 0 && (m_pos == m_buffer.size() || m_pos > 64 * 1024)) {
        m_buffer.remove(0, m_pos);
        m_pos = 0;
    }
    m_buffer.append(data, size);
}

FrameReader::Status FrameReader::fail(const QString &why)
{
    m_error = why;
    // Emptying the buffer makes pending() report zero once the reader is in error.
    m_buffer.clear();
    m_pos = 0;
    return Status::Error;
}

bool FrameReader::parseHeader(qsizetype headerEnd)
{
    const QByteArrayView header(m_buffer.constData() + m_pos, headerEnd - m_pos);
    qint64 length = -1;
    m_pendingHeaders.clear();
    // The lines are split on LF and trimmed, which strips the CR, so bare-LF lines are read too;
    // blank lines are skipped.
    for (QByteArrayView line : QByteArray::fromRawData(header.data(), header.size()).split('\n')) {
        line = line.trimmed();
        if (line.isEmpty())
            continue;
        const qsizetype colon = line.indexOf(':');
        // A colon at index 0 means an empty name and -1 means no colon; either one is malformed.
        if (colon <= 0) {
            fail(QStringLiteral("Malformed header line"));
            return false;
        }
        const QByteArrayView name = line.first(colon).trimmed();
        m_pendingHeaders.append({name.toByteArray(), line.sliced(colon + 1).trimmed().toByteArray()});
        if (name.compare(LengthHeader, Qt::CaseInsensitive) != 0)
            continue; // the caller reads Workstation and the like from headers()
        const QByteArrayView digits = line.sliced(colon + 1).trimmed();
        bool ok = !digits.isEmpty();
        // Only ASCII digits pass, so a sign such as "-5" fails. Capping at 18 digits keeps every
        // accepted value below the qint64 maximum, which has 19 digits. If the header repeats, the
        // last Content-Length line sets the length.
        for (char c : digits)
            ok = ok && c >= '0' && c <= '9';
        if (ok)
            length = QByteArray(digits.data(), digits.size()).toLongLong(&ok);
        if (!ok || digits.size() > 18) {
            fail(QStringLiteral("Content-Length is not a number"));
            return false;
        }
    }
    if (length < 0) {
        fail(QStringLiteral("Content-Length header missing"));
        return false;
    }
    if (length > m_limits.maxBody) {
        fail(QStringLiteral("Content-Length %1 exceeds the limit of %2 bytes").arg(length).arg(m_limits.maxBody));
        return false;
    }
    m_bodyLength = length;
    // The cursor moves past "\r\n\r\n" to the first body byte, and m_bodyLength >= 0 makes the
    // next call skip the header search.
    m_pos = headerEnd + HeaderEnd.size();
    return true;
}

FrameReader::Status FrameReader::next(QByteArray *body)
{
    if (hasError())
        return Status::Error;
    if (m_bodyLength < 0) {
        const qsizetype end = QByteArrayView(m_buffer).indexOf(HeaderEnd, m_pos);
        // Without a terminator yet, the last bytes may be its first half: a header of exactly the
        // limit whose "\r\n\r\n" arrives split must still pass.
        const qsizetype headerSize =
            end < 0 ? m_buffer.size() - m_pos - (HeaderEnd.size() - 1) : end - m_pos;
        // With maxHeader 4096 and no terminator found yet, 4099 unread bytes count as 4096 and
        // pass, while 4100 fail.
        if (headerSize > m_limits.maxHeader)
            return fail(QStringLiteral("Header section longer than %1 bytes").arg(m_limits.maxHeader));
        if (end < 0)
            return Status::NeedMore;
        if (!parseHeader(end))
            return Status::Error;
    }
    // A Content-Length of 0 yields an empty body as soon as the header is complete.
    if (m_buffer.size() - m_pos < m_bodyLength)
        return Status::NeedMore;
    *body = m_buffer.mid(m_pos, m_bodyLength);
    m_pos += m_bodyLength;
    m_bodyLength = -1;
    // The headers are handed over only now, so headers() never shows the lines of a frame whose
    // body is still arriving.
    m_headers = std::exchange(m_pendingHeaders, {});
    return Status::Frame;
}

} // namespace wire
