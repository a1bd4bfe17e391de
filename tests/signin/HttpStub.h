#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QTcpServer>

// A tiny web host for the download: answers each path with a prepared response and remembers the
// requests it was sent.
class HttpStub : public QObject
{
public:
    struct Answer {
        int status = 200;
        QByteArray body;
        bool withLength = true;
        QByteArray location; // for a redirect
        QByteArray contentEncoding; // the body is sent as given, already encoded
    };
    struct Request {
        QByteArray path;
        QHash<QByteArray, QByteArray> headers; // names in lower case
    };

    HttpStub();
    void answer(const QByteArray &path, Answer answer) { m_answers.insert(path, std::move(answer)); }
    QByteArray root() const;
    QList<Request> requests;

private:
    void serve(QTcpSocket *socket);

    QTcpServer m_server;
    QHash<QByteArray, Answer> m_answers;
};
