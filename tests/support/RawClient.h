#pragma once

#include "wire/Frame.h"
#include "wire/Rpc.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTcpSocket>
#include <optional>

// A bare protocol client for server tests: writes whatever bytes a test wants, including broken
// ones, and reads framed answers with a timeout. All calls block.
class RawClient
{
public:
    bool connectTo(quint16 port, int timeoutMs = 3000);
    bool send(const QByteArray &bytes);
    // `workstation`, when given, goes out as the frame's Workstation header.
    bool sendRequest(qint64 id, const QString &method, const QJsonArray &params, const QByteArray &workstation = {});
    // The next frame's body; nothing on timeout, on a framing error or when the server closed first.
    std::optional<QByteArray> readFrame(int timeoutMs = 5000);
    // The next frame parsed as a JSON object; nothing as for readFrame or when it is not one.
    std::optional<QJsonObject> readMessage(int timeoutMs = 5000);
    // True once the server has closed the connection; false if it is still open after the timeout.
    // Frames that arrive meanwhile are discarded.
    bool waitForClosed(int timeoutMs = 5000);
    void close();

    // One whole call the way the client does it: connect, send, read the answer, close.
    // Throws wire::RpcError for an error answer and std::runtime_error when there is no answer.
    static wire::Response call(quint16 port, const QString &method, const QJsonArray &params,
                               int timeoutMs = 5000, const QByteArray &workstation = {});

private:
    QTcpSocket m_socket;
    wire::FrameReader m_reader;
};
