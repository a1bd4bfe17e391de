/*
 * Drives a shared test server over raw HTTP, and also runs the server program as a separate
 * process. The tests check answers and content types, the item picture, that malformed requests
 * leave the server serving, escaping and validation of the request form, posted forms reaching the
 * outbox, Prometheus metrics that move with RPC calls, and an online backup taken while carts are
 * being written. One TestServer is created in initTestCase and kept for every slot, so posted
 * forms and added cart lines carry over between tests. Requests are written by hand so that
 * malformed bytes and exact headers can be sent.
 */
#include "appserver/demo/Fixture.h"
#include "tests/support/RawClient.h"
#include "tests/support/TestServer.h"

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTcpSocket>
#include <QTest>

using namespace appserver;

namespace {

struct HttpAnswer {
    // 0 when no answer was read.
    int status = 0;
    QByteArray head, body;
};

// Sends raw bytes and reads one answer: its head, then as many body bytes as it announces.
// An answer that does not come within `waitMs` is no answer.
HttpAnswer exchange(quint16 port, const QByteArray &request, int waitMs = 3000)
{
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), port);
    // An unreachable server gives an empty answer with status 0.
    if (!socket.waitForConnected(3000))
        return {};
    socket.write(request);
    QByteArray bytes;
    qsizetype split = -1;
    qint64 length = -1;
    // Loops until the blank line ending the head is found and the body after its 4 separator bytes
    // reaches the announced length. For example, a 100-byte head with Content-Length 10 needs 114
    // bytes.
    while (split < 0 || bytes.size() - split - 4 < length) {
        // Stops when nothing arrives within waitMs and nothing is waiting to be read.
        if (!socket.waitForReadyRead(waitMs) && socket.bytesAvailable() == 0)
            break;
        bytes += socket.readAll();
        split = bytes.indexOf("\r\n\r\n");
        if (split >= 0 && length < 0) {
            for (const QByteArray &line : bytes.left(split).split('\n')) {
                // Header names are matched case-insensitively; 15 is the length of
                // "content-length:".
                if (line.toLower().startsWith("content-length:"))
                    length = line.mid(15).trimmed().toLongLong();
            }
            // A missing or negative length counts as 0, so the loop ends right after the head.
            length = std::max<qint64>(length, 0);
        }
    }
    if (split < 0)
        return {};
    HttpAnswer answer{0, bytes.left(split), bytes.mid(split + 4)};
    // The status is the second space-separated word of the status line, for example 404 from
    // "HTTP/1.1 404 Not Found".
    answer.status = answer.head.split(' ').value(1).toInt();
    return answer;
}

HttpAnswer get(quint16 port, const QByteArray &target)
{
    // Connection: close asks the server to end the connection after one answer.
    return exchange(port, "GET " + target + " HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\n\r\n");
}

HttpAnswer post(quint16 port, const QByteArray &target, const QByteArray &body,
                const QByteArray &type = "application/x-www-form-urlencoded")
{
    // Content-Length is the body's size in bytes.
    return exchange(port, "POST " + target + " HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\nContent-Type: " + type
                              + "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body);
}

// What `tolvar-appserver --outbox` prints for the database.
QString outboxListing(const QString &database)
{
    QProcess process;
    // The program path comes from a string macro set at build time.
    process.start(QStringLiteral(TOLVAR_APPSERVER), {QStringLiteral("--db"), database, QStringLiteral("--outbox")});
    // Waits up to 20 s, and reads the output whether or not the program finished.
    process.waitForFinished(20000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The samples of a Prometheus text exposition by series ("name{labels}"); fails the test on a
// line that is neither a comment nor a sample, or a sample whose family has no TYPE line.
QHash<QString, double> samples(const QByteArray &text)
{
    // The groups are the metric name, the optional {labels} and the value after a single space.
    static const QRegularExpression sample(QStringLiteral(R"(^([a-zA-Z_:][a-zA-Z0-9_:]*)(\{[^}]*\})? (\S+)$)"));
    QHash<QString, double> values;
    QSet<QString> typed;
    for (const QByteArray &line : text.split('\n')) {
        const QString l = QString::fromUtf8(line);
        if (l.isEmpty())
            continue;
        if (l.startsWith(u"# TYPE "))
            typed.insert(l.section(u' ', 2, 2));
        if (l.startsWith(u'#'))
            continue;
        const auto match = sample.match(l);
        bool ok = false;
        const double value = match.captured(3).toDouble(&ok);
        if (!match.hasMatch() || !ok) {
            qWarning("not a sample: %s", line.constData());
            // An empty hash tells the caller the exposition was malformed.
            return {};
        }
        // A sample ending in _bucket, _sum or _count is checked against its family's TYPE, so
        // x_seconds_bucket passes under a TYPE for x_seconds. A TYPE for the exact name is
        // accepted too.
        const QString family = match.captured(1).remove(QRegularExpression(QStringLiteral("_(bucket|sum|count)$")));
        if (!typed.contains(family) && !typed.contains(match.captured(1))) {
            qWarning("no TYPE for %s", line.constData());
            return {};
        }
        // Keyed by name plus label text, for example calls{method="A"}, the same way the tests
        // look them up.
        values.insert(match.captured(1) + match.captured(2), value);
    }
    return values;
}

// Runs the server program with `arguments` to its end; its exit code and what it printed.
QPair<int, QString> runProgram(const QStringList &arguments)
{
    QProcess process;
    // Output and errors are merged so that failure messages are read too.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral(TOLVAR_APPSERVER), arguments);
    process.waitForFinished(30000);
    return {process.exitCode(), QString::fromUtf8(process.readAll())};
}

} // namespace

class WebTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestServer> m_server;

private slots:
    // A single server serves all slots; it is created before the first and destroyed after the
    // last.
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
    void metricsCountCalls();
    void backupWhileInUse();
    void backupToAMissingFolderFails();
};

void WebTest::answers_data()
{
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("contentType");
    QTest::newRow("home page") << QByteArray("/") << 200 << QByteArray("text/html");
    QTest::newRow("installer") << QByteArray("/exe/TOLVARSetup.exe") << 200 << QByteArray("application/octet-stream");
    // An existing item without a picture answers 404, just like an unknown item.
    QTest::newRow("item without picture") << QByteArray("/resimgoster.ashx?id=3") << 404 << QByteArray();
    QTest::newRow("unknown item") << QByteArray("/resimgoster.ashx?id=987654") << 404 << QByteArray();
    // A non-numeric, missing or negative id is a bad request.
    QTest::newRow("id not a number") << QByteArray("/resimgoster.ashx?id=abc") << 400 << QByteArray();
    QTest::newRow("no id") << QByteArray("/resimgoster.ashx") << 400 << QByteArray();
    QTest::newRow("negative id") << QByteArray("/resimgoster.ashx?id=-4") << 400 << QByteArray();
    QTest::newRow("unknown page") << QByteArray("/yok.aspx") << 404 << QByteArray();
    QTest::newRow("request page") << QByteArray("/formmailgonder.aspx?carino=1001&kullanici=BAYI0&id=PC-1") << 200
                                  << QByteArray("text/html");
    // Even the 400 answer for a bad customer number is an HTML page.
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
    // The content type is checked only when the row gives one.
    if (!contentType.isEmpty())
        QVERIFY2(answer.head.toLower().contains(QByteArray("content-type: " + contentType)), answer.head.constData());
}

void WebTest::picture()
{
    const HttpAnswer answer = get(m_server->httpPort(), "/resimgoster.ashx?id=" + QByteArray::number(fixture::itemWithPicture));
    QCOMPARE(answer.status, 200);
    QVERIFY(answer.head.toLower().contains("content-type: image/jpeg"));
    // The body must decode as a JPEG image.
    QVERIFY(!QImage::fromData(answer.body, "JPG").isNull());
}

void WebTest::malformedRequestsLeaveItServing()
{
    const quint16 port = m_server->httpPort();
    // Each malformed request waits only 500 ms, since the server may close without answering, and
    // its answer is ignored.
    exchange(port, "\x01\x02garbage\r\n\r\n", 500);
    exchange(port, "GET /resimgoster.ashx?id=1 HTTP/1.1\r\nContent-Length: -5\r\n\r\n", 500);
    // A 70000-byte line with no request syntax.
    exchange(port, QByteArray(70000, 'A') + "\r\n\r\n", 500);
    // A POST to the picture address without a body length is answered 404.
    QCOMPARE(exchange(port, "POST /resimgoster.ashx?id=1 HTTP/1.1\r\nHost: x\r\n\r\n", 500).status, 404);
    // The server still serves the home page afterwards.
    QCOMPARE(get(port, "/").status, 200);
}

void WebTest::requestForm()
{
    QVERIFY(get(m_server->httpPort(), "/").body.contains("href=\"/formmailgonder.aspx\""));
    // The query values carry percent-encoded markup; they are decoded as UTF-8 and must appear
    // HTML-escaped.
    const HttpAnswer answer = get(m_server->httpPort(), "/formmailgonder.aspx?carino=&kullanici=%3Cb%3EAL%C4%B0&id=%22%3E%3Cscript%3E");
    QCOMPARE(answer.status, 200);
    const QString page = QString::fromUtf8(answer.body);
    QVERIFY(page.contains(QStringLiteral("&lt;b&gt;ALİ")));
    QVERIFY(page.contains(QStringLiteral("&quot;&gt;&lt;script&gt;")));
    // No raw script tag appears anywhere on the page.
    QVERIFY(!page.contains(QStringLiteral("<script>")));
    QVERIFY(page.contains(QStringLiteral("<form method=\"post\" action=\"/formmailgonder.aspx\">")));
}

void WebTest::requestPosted_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<int>("status");
    // A complete form with empty customer and user fields is accepted.
    const QByteArray whole = "id=PC-2&carino=&kullanici=&firmaadi=Ak+Oto&yetkili=Ali&telefon=0212&mail=a%40b.example";
    QTest::newRow("whole") << whole << QByteArray("application/x-www-form-urlencoded") << 200;
    // Without yetkili the form is refused.
    QTest::newRow("missing contact") << QByteArray("id=PC-2&firmaadi=Ak&telefon=1&mail=m") << QByteArray("application/x-www-form-urlencoded") << 400;
    QTest::newRow("customer not a number") << QByteArray(whole).replace("carino=&", "carino=abc&") << QByteArray("application/x-www-form-urlencoded") << 400;
    // The same body sent as JSON is refused because of its content type.
    QTest::newRow("not a form") << whole << QByteArray("application/json") << 400;
    // A 20000-character konu field is refused.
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
    // Percent-encoded UTF-8, a + that means a space, an encoded plus sign and a CR LF inside konu
    // must all be decoded before the entry reaches the outbox.
    const QByteArray body = "id=PC-%C3%87&carino=1001&kullanici=BAYI0&firmaadi=%C3%87elik+Oto+%2B+Parts&yetkili=Ay%C5%9Fe"
                            "&telefon=0212+555&mail=ayse%40celik.example&sehir=%C4%B0zmir&konu=Sat%C4%B1r+1%0D%0ASat%C4%B1r+2";
    const HttpAnswer answer = post(m_server->httpPort(), "/formmailgonder.aspx", body);
    QCOMPARE(answer.status, 200);
    // The outbox is read through the server program's own listing option, on the same database.
    const QString listing = outboxListing(m_server->databasePath());
    // Taking the text after this request's workstation id separates its entry from earlier entries
    // in the shared outbox.
    const QString entry = listing.section(QStringLiteral("PC-Ç"), 1);
    QVERIFY2(!entry.isEmpty(), qPrintable(listing));
    for (const QString &expected : {QStringLiteral("Kayıt İsteği"), QStringLiteral("cari: 1001"), QStringLiteral("kullanıcı: BAYI0"),
                                    QStringLiteral("firmaadi: Çelik Oto + Parts"), QStringLiteral("yetkili: Ayşe"),
                                    QStringLiteral("telefon: 0212 555"), QStringLiteral("mail: ayse@celik.example"),
                                    QStringLiteral("sehir: İzmir"), QStringLiteral("Satır 1"), QStringLiteral("Satır 2")})
        QVERIFY2(entry.contains(expected), qPrintable(expected + u'\n' + listing));
}

void WebTest::metricsCountCalls()
{
    const QString calls = QStringLiteral("tolvar_rpc_calls_total{method=\"ReverseString\"}");
    const QString count = QStringLiteral("tolvar_rpc_call_duration_seconds_count{method=\"ReverseString\"}");
    const HttpAnswer before = get(m_server->httpPort(), "/metrics");
    QCOMPARE(before.status, 200);
    QVERIFY(before.head.contains("text/plain; version=0.0.4"));
    // A parse failure gives an empty hash, which fails here with the body printed.
    const QHash<QString, double> first = samples(before.body);
    QVERIFY2(!first.isEmpty(), before.body.constData());

    // One good call and one with its argument missing, which raises RpcError, so calls rise by 2
    // and errors by 1.
    RawClient::call(m_server->port(), QStringLiteral("TServerMethods1.ReverseString"), {QStringLiteral("abc")});
    QVERIFY_THROWS_EXCEPTION(wire::RpcError, RawClient::call(m_server->port(), QStringLiteral("TServerMethods1.ReverseString"), {}));
    const QByteArray text = get(m_server->httpPort(), "/metrics").body;
    const QHash<QString, double> second = samples(text);
    QCOMPARE(second.value(calls), first.value(calls) + 2);
    QCOMPARE(second.value(QStringLiteral("tolvar_rpc_errors_total{method=\"ReverseString\"}")),
             first.value(QStringLiteral("tolvar_rpc_errors_total{method=\"ReverseString\"}")) + 1);
    // The duration histogram counts every call, failed or not, and its +Inf bucket equals that
    // count.
    QCOMPARE(second.value(count), second.value(calls));
    QCOMPARE(second.value(QStringLiteral("tolvar_rpc_call_duration_seconds_bucket{method=\"ReverseString\",le=\"+Inf\"}")),
             second.value(calls));
    QVERIFY(second.contains(QStringLiteral("tolvar_rpc_open_connections")));
    // At least one database connection is open while the server runs.
    QVERIFY2(second.value(QStringLiteral("tolvar_db_open_connections")) >= 1, text.constData());
}

void WebTest::backupWhileInUse()
{
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("copy.db"));
    QProcess backup;
    backup.start(QStringLiteral(TOLVAR_APPSERVER), {QStringLiteral("--db"), m_server->databasePath(), QStringLiteral("--backup"), copy});
    QVERIFY(backup.waitForStarted());
    // The server keeps taking orders into carts while the copy is made.
    int added = 0;
    // Keeps adding cart lines until the backup has ended and at least five lines were added, so
    // writes happen while the copy is being made; waitForFinished(10) only polls.
    while (backup.state() != QProcess::NotRunning || added < 5) {
        // The BuyukGetir answer for the workstation supplies the session object and its FSirano
        // field, which SepetEkle2 receives.
        const QJsonObject session = RawClient::call(m_server->port(), QStringLiteral("TServerMethods1.BuyukGetir"), {QStringLiteral("TEST-BAYI0")}).value.toObject();
        RawClient::call(m_server->port(), QStringLiteral("TServerMethods1.SepetEkle2"),
                        {session, 1001, fixture::itemWithPicture, QStringLiteral("B"), QStringLiteral("A"), 1.0, 20.0, 100.0,
                         0.0, session[u"fields"][u"FSirano"].toInt(), 0, 0.0, 0.0, 0.0});
        ++added;
        backup.waitForFinished(10);
    }
    QCOMPARE(backup.exitCode(), 0);

    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("backup-copy"));
    db.setDatabaseName(copy);
    QVERIFY(db.open());
    {
        QSqlQuery q(db);
        // The copy must pass SQLite's integrity check despite the concurrent writes.
        QVERIFY(q.exec(QStringLiteral("PRAGMA integrity_check")) && q.next());
        QCOMPARE(q.value(0).toString(), QStringLiteral("ok"));
        QVERIFY(q.exec(QStringLiteral("SELECT COUNT(*) FROM cari")) && q.next());
        // The copy holds all five customers of the fixture.
        QCOMPARE(q.value(0).toInt(), 5);
        QVERIFY(q.exec(QStringLiteral("SELECT COUNT(*) FROM istasyon")) && q.next());
        QVERIFY(q.value(0).toInt() >= 6);
    }
    db.close();
    // The handle is released first so that removeDatabase can drop the connection.
    db = {};
    QSqlDatabase::removeDatabase(QStringLiteral("backup-copy"));
    // No file with the .partial suffix is left next to the copy.
    QVERIFY(!QFile::exists(copy + QStringLiteral(".partial")));
}

void WebTest::backupToAMissingFolderFails()
{
    // A backup into a folder that does not exist must exit with code 1 and name the target path in
    // its output.
    const auto [code, output] = runProgram({QStringLiteral("--db"), m_server->databasePath(), QStringLiteral("--backup"),
                                            QStringLiteral("/nonexistent-folder/copy.db")});
    QCOMPARE(code, 1);
    QVERIFY2(output.contains(QStringLiteral("/nonexistent-folder/copy.db")), qPrintable(output));
}

QTEST_GUILESS_MAIN(WebTest)
#include "test_web.moc"
