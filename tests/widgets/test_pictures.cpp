/*
 * Checks two picture controls. TAsyncResim downloads a picture over HTTP and keeps its previous
 * picture unless the reply's content type is accepted and the body decodes. TGifResim loads bytes
 * and runs a QMovie only for a GIF, and only when its Animate flag is switched on afresh.
 * PictureHost answers from a table on a local TCP port and counts requests per path, so a test can
 * tell how many downloads really happened. The download tests wait on indirmeBitti before they
 * check the picture.
 */
#include "widgets/AsyncResim.h"
#include "widgets/GifResim.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QHash>
#include <QImage>
#include <QMovie>
#include <QPointer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

namespace {

// Encodes a solid-colour image in the given Qt image format, so the bytes are ones the decoder
// accepts.
QByteArray encoded(const char *format, QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// Two 1 × 1 frames, black then white, looping.
QByteArray twoFrameGif()
{
    return QByteArray::fromHex("47494638396101000100800000000000ffffff"
                               "21ff0b4e45545343415045322e300301000000"
                               "21f90400050000002c0000000001000100000202440100"
                               "21f90400050000002c00000000010001000002024c0100"
                               "3b");
}

// Stands for the vendor's web host: answers each path from a table, counts the requests, and
// keeps a "slow" path open with half a body so a download stays under way.
class PictureHost : public QObject
{
public:
    // One canned reply. When stall is set, the host announces twice the body's length and keeps
    // the connection open, so the client never gets the whole body.
    struct Answer {
        QByteArray contentType;
        QByteArray body;
        bool stall = false;
    };

    PictureHost()
    {
        QVERIFY(m_server.listen(QHostAddress::LocalHost));
        // Each accepted socket is served on readyRead. It is freed with deleteLater once the
        // client disconnects, so it is not deleted inside its own signal.
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { serve(socket); });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }

    void put(const QString &path, Answer answer) { m_answers.insert(path, answer); }
    QString url(const QString &path) const
    {
        // Uses the port that listen picked on the loopback address; the path may carry a query
        // string, which becomes part of the counted key.
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
    }
    int requests(const QString &path) const { return m_requests.value(path); }

private:
    // Takes whatever has arrived as the request, and the second space-separated word as the path:
    // "GET /slow HTTP/1.1" gives "/slow". A path not in the table gets a default Answer with an
    // empty content type and body.
    void serve(QTcpSocket *socket)
    {
        const QByteArray head = socket->readAll();
        const QString path = QString::fromLatin1(head.split(' ').value(1));
        ++m_requests[path];
        const Answer answer = m_answers.value(path);
        // For a stalled answer, Content-Length is double the bytes sent: a 100-byte body is
        // announced as 200, so the client keeps waiting for the rest.
        QByteArray reply = "HTTP/1.1 200 OK\r\nContent-Type: " + answer.contentType
            + "\r\nContent-Length: " + QByteArray::number(answer.body.size() * (answer.stall ? 2 : 1))
            + "\r\nConnection: close\r\n\r\n" + answer.body;
        socket->write(reply);
        // Only a complete answer closes the connection; a stalled one stays open until the client
        // drops it.
        if (!answer.stall)
            socket->disconnectFromHost();
    }

    QTcpServer m_server;
    QHash<QString, Answer> m_answers;
    QHash<QString, int> m_requests;
};

// A 3 × 3 picture set before each download, so a kept picture can be told apart from a new 5 × 4
// one by size alone.
QPixmap previous()
{
    QPixmap pixmap(3, 3);
    pixmap.fill(Qt::red);
    return pixmap;
}

} // namespace

class TestPictures : public QObject
{
    Q_OBJECT

private slots:
    void contentTypeDecidesThePicture_data();
    void contentTypeDecidesThePicture();
    void sameAddressFetchesOnce();
    void destroyedWhileDownloading();
    void gifAnimatesOnlyWhenSwitched();
    void bitmapIgnoresTheSwitch();
};

void TestPictures::contentTypeDecidesThePicture_data()
{
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("shown");

    // Every accepted body is a 5 × 4 image, so a shown picture is recognised by its size.
    const QByteArray png = encoded("PNG", {5, 4}, Qt::blue);
    const QByteArray jpeg = encoded("JPEG", {5, 4}, Qt::green);
    QTest::newRow("png") << QByteArray("image/png") << png << true;
    QTest::newRow("jpeg in capitals") << QByteArray("IMAGE/JPEG") << jpeg << true;
    QTest::newRow("jpg") << QByteArray("image/jpg") << jpeg << true;
    QTest::newRow("bmp") << QByteArray("image/bmp") << encoded("BMP", {5, 4}, Qt::gray) << true;
    // The content type must match an accepted type exactly, except for letter case. A parameter,
    // GIF or x-png is refused even when the body itself would decode.
    QTest::newRow("jpeg with a parameter") << QByteArray("image/jpeg; charset=binary") << jpeg << false;
    QTest::newRow("gif") << QByteArray("image/gif") << twoFrameGif() << false;
    QTest::newRow("x-png") << QByteArray("image/x-png") << png << false;
    QTest::newRow("html error page") << QByteArray("text/html") << QByteArray("<html>404</html>") << false;
    // A correct content type still needs a body that decodes.
    QTest::newRow("png that does not decode") << QByteArray("image/png") << QByteArray("not a png") << false;
}

void TestPictures::contentTypeDecidesThePicture()
{
    QFETCH(QByteArray, contentType);
    QFETCH(QByteArray, body);
    QFETCH(bool, shown);

    PictureHost host;
    host.put(QStringLiteral("/resimgoster.ashx?id=7"), {contentType, body});
    TAsyncResim resim;
    resim.setResim(previous());
    QSignalSpy ended(&resim, &TAsyncResim::indirmeBitti);
    QSignalSpy changed(&resim, &TAsyncResim::changed);

    resim.setUrl(host.url(QStringLiteral("/resimgoster.ashx?id=7")));
    QVERIFY(ended.wait(5000));

    // A refused answer keeps the previous 3 × 3 picture and emits no changed signal, yet the
    // download still ends with indirmeBitti.
    QCOMPARE(resim.resim().size(), shown ? QSize(5, 4) : QSize(3, 3));
    QCOMPARE(changed.count(), shown ? 1 : 0);
}

void TestPictures::sameAddressFetchesOnce()
{
    PictureHost host;
    const QString path = QStringLiteral("/resimgoster.ashx?id=1");
    host.put(path, {"image/png", encoded("PNG", {2, 2}, Qt::blue)});
    TAsyncResim resim;
    QSignalSpy ended(&resim, &TAsyncResim::indirmeBitti);

    resim.setUrl(host.url(path));
    // Setting the same address twice must start only one request: the host counts one and
    // indirmeBitti fires once.
    resim.setUrl(host.url(path));
    QVERIFY(ended.wait(5000));
    // Gives a duplicate download time to reach the host or to finish, so the counts below would
    // see it.
    QTest::qWait(100);

    QCOMPARE(host.requests(path), 1);
    QCOMPARE(ended.count(), 1);
}

void TestPictures::destroyedWhileDownloading()
{
    PictureHost host;
    const QString path = QStringLiteral("/slow");
    // Stalled: the host sends half of a 50 × 50 PNG and holds the connection, so the download is
    // still running when the control is destroyed.
    host.put(path, {"image/png", encoded("PNG", {50, 50}, Qt::blue), true});
    auto resim = std::make_unique<TAsyncResim>();
    QPointer<TAsyncResim> watched = resim.get();
    resim->setUrl(host.url(path));
    // Waits until the host has seen the request, so the destruction below happens in the middle of
    // a download.
    QTRY_COMPARE_WITH_TIMEOUT(host.requests(path), 1, 5000);
    QTest::qWait(50); // the half body is on its way

    QElapsedTimer clock;
    clock.start();
    // Destroying the control must not block on the pending reply; the one-second bound catches a
    // wait for the network.
    resim.reset();
    QVERIFY(clock.elapsed() < 1000);
    QVERIFY(watched.isNull());
    QTest::qWait(200); // whatever the network still delivers must not reach the freed control
}

void TestPictures::gifAnimatesOnlyWhenSwitched()
{
    TGifResim gif;
    // A GIF loads but stays still until the Animate switch is turned on.
    QVERIFY(gif.resimYukle(twoFrameGif()));
    QVERIFY(gif.gifMi());
    QCOMPARE(gif.hareket()->state(), QMovie::NotRunning);

    // GosterAnim turns Animate on, shows the control and starts the movie; GizleDurdur below hides
    // it and stops the movie.
    gif.GosterAnim();
    QVERIFY(gif.Animate());
    QVERIFY(!gif.isHidden());
    QCOMPARE(gif.hareket()->state(), QMovie::Running);

    gif.GizleDurdur();
    QVERIFY(gif.isHidden());
    QCOMPARE(gif.hareket()->state(), QMovie::NotRunning);

    // A GIF loaded while the switch is on waits for the switch to go off and on again.
    gif.setAnimate(true);
    QVERIFY(gif.resimYukle(twoFrameGif()));
    // Loading while Animate is already on leaves the movie stopped; only a change from off to on
    // starts it.
    QCOMPARE(gif.hareket()->state(), QMovie::NotRunning);
    gif.setAnimate(false);
    gif.setAnimate(true);
    QCOMPARE(gif.hareket()->state(), QMovie::Running);
}

void TestPictures::bitmapIgnoresTheSwitch()
{
    TGifResim gif;
    // A BMP loads with no QMovie, so turning Animate on sets the flag but starts nothing.
    QVERIFY(gif.resimYukle(encoded("BMP", {4, 4}, Qt::gray)));
    gif.setAnimate(true);
    QVERIFY(gif.Animate());
    QVERIFY(!gif.gifMi());
    QVERIFY(!gif.hareket());
    // Bytes that do not decode are refused, and the 4 × 4 picture already loaded stays.
    QVERIFY(!gif.resimYukle("garbage"));
    QCOMPARE(gif.pixmap().size(), QSize(4, 4));
}

QTEST_MAIN(TestPictures)
#include "test_pictures.moc"
