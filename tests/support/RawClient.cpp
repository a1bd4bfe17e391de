/*
 * Blocking protocol client for server tests, built on one QTcpSocket and one wire::FrameReader.
 * connectTo resets the reader, so bytes from an earlier connection never mix with new frames. send
 * waits until the socket's buffer is empty. readFrame feeds socket bytes to the reader until a
 * whole frame arrives or a single deadline expires. call combines these steps for one request,
 * using an id from a process-wide counter.
 */
#include "tests/support/RawClient.h"

#include <QDeadlineTimer>
#include <QJsonDocument>
#include <atomic>
#include <string>
#include <stdexcept>

namespace {
int remainingMs(const QDeadlineTimer &deadline)
{
    // Negative remaining times become 0, and the result is narrowed to the int that the socket
    // waits take.
    return int(qMax<qint64>(0, deadline.remainingTime()));
}
} // namespace

bool RawClient::connectTo(quint16 port, int timeoutMs)
{
    m_reader = wire::FrameReader();
    m_socket.connectToHost(QHostAddress(QHostAddress::LocalHost), port);
    return m_socket.waitForConnected(timeoutMs);
}

bool RawClient::send(const QByteArray &bytes)
{
    // A partial write counts as a failure.
    if (m_socket.write(bytes) != bytes.size())
        return false;
    while (m_socket.bytesToWrite() > 0) {
        // Each wait is capped at 5 s, and any failed wait ends the send with false.
        if (!m_socket.waitForBytesWritten(5000))
            return false;
    }
    return true;
}

bool RawClient::sendRequest(qint64 id, const QString &method, const QJsonArray &params, const QByteArray &workstation)
{
    return send(wire::encodeFrame(wire::encodeRequest(id, method, params), workstation));
}

std::optional<QByteArray> RawClient::readFrame(int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        QByteArray body;
        // A frame already in the reader is returned before the socket is waited on.
        switch (m_reader.next(&body)) {
        case wire::FrameReader::Status::Frame:
            return body;
        case wire::FrameReader::Status::Error:
            return std::nullopt;
        case wire::FrameReader::Status::NeedMore:
            break;
        }
        // Bytes that arrived together with the server's close are still in the socket's buffer.
        const bool more = !deadline.hasExpired() && m_socket.waitForReadyRead(remainingMs(deadline));
        const QByteArray bytes = m_socket.readAll();
        // The loop ends only when the wait failed and no bytes came; leftover bytes are still
        // passed to the reader.
        if (!more && bytes.isEmpty())
            return std::nullopt;
        m_reader.append(bytes);
    }
}

std::optional<QJsonObject> RawClient::readMessage(int timeoutMs)
{
    const std::optional<QByteArray> body = readFrame(timeoutMs);
    if (!body)
        return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(*body);
    if (!document.isObject())
        return std::nullopt;
    return document.object();
}

bool RawClient::waitForClosed(int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (m_socket.state() == QAbstractSocket::ConnectedState && !deadline.hasExpired()) {
        // Any data read while waiting is discarded.
        if (m_socket.waitForReadyRead(remainingMs(deadline)))
            m_socket.readAll();
    }
    return m_socket.state() != QAbstractSocket::ConnectedState;
}

void RawClient::close()
{
    // abort drops unsent data and closes the socket without waiting.
    m_socket.abort();
}

wire::Response RawClient::call(quint16 port, const QString &method, const QJsonArray &params, int timeoutMs,
                              const QByteArray &workstation)
{
    // Atomic and static, so calls from any thread get distinct ids; the id is passed to
    // decodeResponse together with the answer.
    static std::atomic<qint64> nextId{1};
    const qint64 id = nextId++;
    RawClient client;
    if (!client.connectTo(port, timeoutMs))
        throw std::runtime_error("Cannot connect to port " + std::to_string(port));
    if (!client.sendRequest(id, method, params, workstation))
        throw std::runtime_error("Cannot send the request");
    const std::optional<QByteArray> body = client.readFrame(timeoutMs);
    if (!body)
        throw std::runtime_error("No answer from the server");
    return wire::decodeResponse(*body, id);
}
