#include "appserver/demo/Fixture.h"
#include "tests/support/TestServer.h"

#include <QImage>
#include <QProcess>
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

HttpAnswer post(quint16 port, const QByteArray &target, const QByteArray &body,
                const QByteArray &type = "application/x-www-form-urlencoded")
{
    return exchange(port, "POST " + target + " HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\nContent-Type: " + type
                              + "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body);
}

// What `tolvar-appserver --outbox` prints for the database.
QString outboxListing(const QString &database)
{
    QProcess process;
    process.start(QStringLiteral(TOLVAR_APPSERVER), {QStringLiteral("--db"), database, QStringLiteral("--outbox")});
    process.waitForFinished(20000);
    return QString::fromUtf8(process.readAllStandardOutput());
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
    void requestForm();
    void requestPosted_data();
    void requestPosted();
    void requestArrivesInTheOutbox();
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
    QTest::newRow("request page") << QByteArray("/formmailgonder.aspx?carino=1001&kullanici=BAYI0&id=PC-1") << 200
                                  << QByteArray("text/html");
    QTest::newRow("request page, customer not a number") << QByteArray("/formmailgonder.aspx?carino=x1&id=PC-1") << 400
                                                         << QByteArray("text/html");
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

void WebTest::requestForm()
{
    QVERIFY(get(m_server->httpPort(), "/").body.contains("href=\"/formmailgonder.aspx\""));
    const HttpAnswer answer = get(m_server->httpPort(), "/formmailgonder.aspx?carino=&kullanici=%3Cb%3EAL%C4%B0&id=%22%3E%3Cscript%3E");
    QCOMPARE(answer.status, 200);
    const QString page = QString::fromUtf8(answer.body);
    QVERIFY(page.contains(QStringLiteral("&lt;b&gt;ALİ")));
    QVERIFY(page.contains(QStringLiteral("&quot;&gt;&lt;script&gt;")));
    QVERIFY(!page.contains(QStringLiteral("<script>")));
    QVERIFY(page.contains(QStringLiteral("<form method=\"post\" action=\"/formmailgonder.aspx\">")));
}

void WebTest::requestPosted_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<int>("status");
    const QByteArray whole = "id=PC-2&carino=&kullanici=&firmaadi=Ak+Oto&yetkili=Ali&telefon=0212&mail=a%40b.example";
    QTest::newRow("whole") << whole << QByteArray("application/x-www-form-urlencoded") << 200;
    QTest::newRow("missing contact") << QByteArray("id=PC-2&firmaadi=Ak&telefon=1&mail=m") << QByteArray("application/x-www-form-urlencoded") << 400;
    QTest::newRow("customer not a number") << QByteArray(whole).replace("carino=&", "carino=abc&") << QByteArray("application/x-www-form-urlencoded") << 400;
    QTest::newRow("not a form") << whole << QByteArray("application/json") << 400;
    QTest::newRow("oversized") << whole + "&konu=" + QByteArray(20000, 'x') << QByteArray("application/x-www-form-urlencoded") << 400;
}

void WebTest::requestPosted()
{
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, type);
    QFETCH(int, status);
    QCOMPARE(post(m_server->httpPort(), "/formmailgonder.aspx", body, type).status, status);
}

void WebTest::requestArrivesInTheOutbox()
{
    const QByteArray body = "id=PC-%C3%87&carino=1001&kullanici=BAYI0&firmaadi=%C3%87elik+Oto+%2B+Parts&yetkili=Ay%C5%9Fe"
                            "&telefon=0212+555&mail=ayse%40celik.example&sehir=%C4%B0zmir&konu=Sat%C4%B1r+1%0D%0ASat%C4%B1r+2";
    const HttpAnswer answer = post(m_server->httpPort(), "/formmailgonder.aspx", body);
    QCOMPARE(answer.status, 200);
    const QString listing = outboxListing(m_server->databasePath());
    const QString entry = listing.section(QStringLiteral("PC-Ç"), 1);
    QVERIFY2(!entry.isEmpty(), qPrintable(listing));
    for (const QString &expected : {QStringLiteral("Kayıt İsteği"), QStringLiteral("cari: 1001"), QStringLiteral("kullanıcı: BAYI0"),
                                    QStringLiteral("firmaadi: Çelik Oto + Parts"), QStringLiteral("yetkili: Ayşe"),
                                    QStringLiteral("telefon: 0212 555"), QStringLiteral("mail: ayse@celik.example"),
                                    QStringLiteral("sehir: İzmir"), QStringLiteral("Satır 1"), QStringLiteral("Satır 2")})
        QVERIFY2(entry.contains(expected), qPrintable(expected + u'\n' + listing));
}

QTEST_GUILESS_MAIN(WebTest)
#include "test_web.moc"
