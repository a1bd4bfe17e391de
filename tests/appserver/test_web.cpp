#include "appserver/demo/Fixture.h"
#include "tests/support/TestServer.h"

#include <QImage>
#include <QTcpSocket>
#include <QTest>

using namespace appserver;

namespace {

struct HttpAnswer {
    int status = 0;
    QByteArray head, body;
};

// Sends raw bytes and reads one answer: its head, then as many body bytes as it announces.
// An answer that does not come within `waitMs` is no answer.
HttpAnswer exchange(quint16 port, const QByteArray &request, int waitMs = 3000)
{
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), port);
    if (!socket.waitForConnected(3000))
        return {};
    socket.write(request);
    QByteArray bytes;
    qsizetype split = -1;
    qint64 length = -1;
    while (split < 0 || bytes.size() - split - 4 < length) {
        if (!socket.waitForReadyRead(waitMs) && socket.bytesAvailable() == 0)
            break;
        bytes += socket.readAll();
        split = bytes.indexOf("\r\n\r\n");
        if (split >= 0 && length < 0) {
            for (const QByteArray &line : bytes.left(split).split('\n')) {
                if (line.toLower().startsWith("content-length:"))
                    length = line.mid(15).trimmed().toLongLong();
            }
            length = std::max<qint64>(length, 0);
        }
    }
    if (split < 0)
        return {};
    HttpAnswer answer{0, bytes.left(split), bytes.mid(split + 4)};
    answer.status = answer.head.split(' ').value(1).toInt();
    return answer;
}

HttpAnswer get(quint16 port, const QByteArray &target)
{
    return exchange(port, "GET " + target + " HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\n\r\n");
}

} // namespace

class WebTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestServer> m_server;

private slots:
    void initTestCase() { m_server = std::make_unique<TestServer>(); }
    void cleanupTestCase() { m_server.reset(); }
    void answers_data();
    void answers();
    void picture();
    void malformedRequestsLeaveItServing();
};

void WebTest::answers_data()
{
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("contentType");
    QTest::newRow("home page") << QByteArray("/") << 200 << QByteArray("text/html");
    QTest::newRow("installer") << QByteArray("/exe/TOLVARSetup.exe") << 200 << QByteArray("application/octet-stream");
    QTest::newRow("item without picture") << QByteArray("/resimgoster.ashx?id=3") << 404 << QByteArray();
    QTest::newRow("unknown item") << QByteArray("/resimgoster.ashx?id=987654") << 404 << QByteArray();
    QTest::newRow("id not a number") << QByteArray("/resimgoster.ashx?id=abc") << 400 << QByteArray();
    QTest::newRow("no id") << QByteArray("/resimgoster.ashx") << 400 << QByteArray();
    QTest::newRow("negative id") << QByteArray("/resimgoster.ashx?id=-4") << 400 << QByteArray();
    QTest::newRow("unknown page") << QByteArray("/yok.aspx") << 404 << QByteArray();
}

void WebTest::answers()
{
    QFETCH(QByteArray, target);
    QFETCH(int, status);
    QFETCH(QByteArray, contentType);
    const HttpAnswer answer = get(m_server->httpPort(), target);
    QCOMPARE(answer.status, status);
    if (!contentType.isEmpty())
        QVERIFY2(answer.head.toLower().contains(QByteArray("content-type: " + contentType)), answer.head.constData());
}

void WebTest::picture()
{
    const HttpAnswer answer = get(m_server->httpPort(), "/resimgoster.ashx?id=" + QByteArray::number(fixture::itemWithPicture));
    QCOMPARE(answer.status, 200);
    QVERIFY(answer.head.toLower().contains("content-type: image/jpeg"));
    QVERIFY(!QImage::fromData(answer.body, "JPG").isNull());
}

void WebTest::malformedRequestsLeaveItServing()
{
    const quint16 port = m_server->httpPort();
    exchange(port, "\x01\x02garbage\r\n\r\n", 500);
    exchange(port, "GET /resimgoster.ashx?id=1 HTTP/1.1\r\nContent-Length: -5\r\n\r\n", 500);
    exchange(port, QByteArray(70000, 'A') + "\r\n\r\n", 500);
    QCOMPARE(exchange(port, "POST /resimgoster.ashx?id=1 HTTP/1.1\r\nHost: x\r\n\r\n", 500).status, 404);
    QCOMPARE(get(port, "/").status, 200);
}

QTEST_GUILESS_MAIN(WebTest)
#include "test_web.moc"
