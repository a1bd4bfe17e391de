/*
 * Serves canned HTTP answers on a localhost port that the system picks. Each accepted socket is
 * served on readyRead. serve records the request, writes the answer registered for its path (or a
 * 404), and closes the connection. Sockets delete themselves once they disconnect.
 */
#include "HttpStub.h"

#include <QTcpSocket>

HttpStub::HttpStub()
{
    m_server.listen(QHostAddress::LocalHost);
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

QByteArray HttpStub::root() const
{
    return "http://127.0.0.1:" + QByteArray::number(m_server.serverPort());
}

void HttpStub::serve(QTcpSocket *socket)
{
    const QByteArray head = socket->peek(socket->bytesAvailable());
    const qsizetype end = head.indexOf("\r\n\r\n");
    // The headers are not complete yet; the next readyRead peeks again with more bytes.
    if (end < 0)
        return;
    // Only the head is consumed, since the stub reads no request bodies.
    socket->read(end + 4);

    const QList<QByteArray> lines = head.left(end).split('\n');
    Request request;
    // The second word of the request line, e.g. /exe/TOLVARSetup.exe from GET /exe/TOLVARSetup.exe
    // HTTP/1.1.
    request.path = lines.value(0).split(' ').value(1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        const qsizetype colon = line.indexOf(':');
        if (colon > 0)
            request.headers.insert(line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed());
    }
    requests.append(request);

    const Answer answer = m_answers.value(request.path, Answer{404, "not here", true, {}, {}});
    QByteArray response = "HTTP/1.1 " + QByteArray::number(answer.status)
        + (answer.status == 200 ? " OK" : answer.status == 302 ? " Found" : " Not Found") + "\r\n";
    if (!answer.location.isEmpty())
        response += "Location: " + answer.location + "\r\n";
    if (!answer.contentEncoding.isEmpty())
        response += "Content-Encoding: " + answer.contentEncoding + "\r\n";
    // Without Content-Length, the Connection: close below leaves the client to read until the
    // socket closes.
    if (answer.withLength)
        response += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n";
    response += "Connection: close\r\n\r\n";
    socket->write(response);
    // In pieces, so that the client sees the download progress.
    for (qsizetype at = 0; at < answer.body.size(); at += 256 * 1024)
        socket->write(answer.body.mid(at, 256 * 1024));
    // Qt sends the pending writes before the socket closes.
    socket->disconnectFromHost();
}
