/*
 * Checks that an RpcServer with a few workers still answers ordinary callers promptly while
 * hundreds of raw loopback connections stay silent or send one header byte at a time, and that
 * connections from one address are capped. Peers holds those connections as bare POSIX
 * descriptors; waitForOpen polls the server's openConnections count until it matches. initTestCase
 * raises the open-file limit first, because both ends of every connection are in this process.
 */
#include "RpcTestMethods.h"

#include "appserver/rpc/FileLimit.h"
#include "appserver/rpc/RpcServer.h"
#include "tests/support/RawClient.h"

#include <QElapsedTimer>
#include <QtTest>

#include <arpa/inet.h>
#include <atomic>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

using appserver::RpcServer;
using namespace Qt::StringLiterals;

namespace {

// The full method name on the wire, written out because these tests do not go through a prefix
// helper.
const QString Echo = u"TServerMethods1.EchoString"_s;
// A call on an idle loopback server takes about a millisecond; this leaves room for a busy machine.
constexpr qint64 NormalCallMs = 300;

// Connections that say nothing or dribble: plain descriptors, a thousand of them cost next to nothing.
class Peers
{
public:
    // Closes every descriptor still held, including one whose connect failed.
    ~Peers()
    {
        for (const int descriptor : m_descriptors)
            ::close(descriptor);
    }

    // Each descriptor is stored before connect, so the destructor closes it even when connect
    // fails; the first failure returns false and leaves earlier connections open.
    bool open(quint16 port, int count)
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        for (int i = 0; i < count; ++i) {
            const int descriptor = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            if (descriptor < 0)
                return false;
            m_descriptors.push_back(descriptor);
            if (::connect(descriptor, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0)
                return false;
        }
        return true;
    }

    // One byte of a frame's header on every connection.
    void dribble(int step)
    {
        static const QByteArray header("Content-Length: 40\r\nX-Slow: ");
        // Cycles through the 28 header bytes, e.g. step 30 sends index 2; the blank line that ends
        // a header is never sent, so no frame ever completes.
        const char byte = header.at(step % header.size());
        for (const int descriptor : m_descriptors)
            ::send(descriptor, &byte, 1, MSG_NOSIGNAL | MSG_DONTWAIT);
    }

    // True when the server closed this connection (it reads the end of the stream).
    bool closedByServer(int index, int timeoutMs) const
    {
        // Splits milliseconds into seconds and microseconds, e.g. 2000 gives {2, 0} and 200 gives
        // {0, 200000}.
        const timeval timeout{timeoutMs / 1000, (timeoutMs % 1000) * 1000};
        ::setsockopt(m_descriptors.at(index), SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
        char byte = 0;
        // recv returns 0 only at end of stream; a timeout returns -1, which counts as still open.
        return ::recv(m_descriptors.at(index), &byte, 1, 0) == 0;
    }

    void closeFirst()
    {
        ::close(m_descriptors.front());
        // Erasing the front shifts the later indices down by one.
        m_descriptors.erase(m_descriptors.begin());
    }

private:
    std::vector<int> m_descriptors;
};

bool waitForOpen(const RpcServer &server, int count)
{
    QElapsedTimer timer;
    timer.start();
    // Polls every 10 ms for up to 10 s.
    while (server.openConnections() != count && timer.elapsed() < 10000)
        QThread::msleep(10);
    return server.openConnections() == count;
}

} // namespace

class TestRpcSlowClients : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void callersServedBesideIdlePeers_data();
    void callersServedBesideIdlePeers();
    void connectionsPerAddressAreCapped();

private:
    RpcTestMethods m_methods;
};

void TestRpcSlowClients::initTestCase()
{
    // Both ends of every connection live in this process.
    const long limit = appserver::raiseOpenFileLimit();
    // 1000 peers need 2000 descriptors here; a negative result is let through.
    QVERIFY2(limit < 0 || limit >= 2200, qPrintable(u"only %1 open files allowed"_s.arg(limit)));
}

void TestRpcSlowClients::callersServedBesideIdlePeers_data()
{
    QTest::addColumn<int>("peers");
    QTest::addColumn<bool>("dribbling");
    // Fewer workers than peers by far: a peer that held a worker would starve every caller.
    QTest::newRow("1000 silent connections") << 1000 << false;
    QTest::newRow("200 connections sending a byte a second") << 200 << true;
}

void TestRpcSlowClients::callersServedBesideIdlePeers()
{
    QFETCH(int, peers);
    QFETCH(bool, dribbling);

    // All peers come from the one loopback address, and the final count check expects none of them
    // dropped with maxPerAddress 0.
    RpcServer server(m_methods.table, {.idleTimeoutMs = 30000, .workers = 4, .maxPerAddress = 0});
    QVERIFY(server.listen(QHostAddress(QHostAddress::LocalHost)));
    Peers idle;
    QVERIFY(idle.open(server.port(), peers));
    QVERIFY2(waitForOpen(server, peers), qPrintable(u"%1 of %2 taken"_s.arg(server.openConnections()).arg(peers)));

    std::atomic<bool> done{false};
    std::thread dribbler([&] {
        // Checks done every 100 ms, so join waits at most that long instead of a full second.
        for (int step = 0; dribbling && !done; ++step) {
            idle.dribble(step);
            for (int i = 0; i < 10 && !done; ++i)
                QThread::msleep(100);
        }
    });
    qint64 slowest = 0;
    QElapsedTimer running;
    running.start();
    // Calls for 2.5 s, 50 ms apart, each with a 5 s timeout and its own text.
    for (int call = 0; running.elapsed() < 2500; ++call) {
        QElapsedTimer timer;
        timer.start();
        const QString text = u"call %1"_s.arg(call);
        QCOMPARE(RawClient::call(server.port(), Echo, {text}, 5000).value.toString(), text);
        slowest = qMax(slowest, timer.elapsed());
        QThread::msleep(50);
    }
    done = true;
    dribbler.join();
    QVERIFY2(slowest < NormalCallMs, qPrintable(u"the slowest call took %1 ms"_s.arg(slowest)));
    QCOMPARE(server.openConnections(), peers); // nobody was dropped to make room
}

void TestRpcSlowClients::connectionsPerAddressAreCapped()
{
    // Up to three connections from one address; the fourth is expected to be closed.
    RpcServer server(m_methods.table, {.idleTimeoutMs = 30000, .maxPerAddress = 3});
    QVERIFY(server.listen(QHostAddress(QHostAddress::LocalHost)));
    Peers held;
    QVERIFY(held.open(server.port(), 4));
    QVERIFY2(held.closedByServer(3, 2000), "a fourth connection from one address was kept");
    QVERIFY2(!held.closedByServer(0, 200), "a connection within the limit was closed");
    // The caller also comes from loopback, so it is refused while three peers are held.
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, RawClient::call(server.port(), Echo, {u"x"_s}, 2000));
    held.closeFirst();
    // Waits until the server has noticed the closed peer before calling into the freed slot.
    QVERIFY(waitForOpen(server, 2));
    QCOMPARE(RawClient::call(server.port(), Echo, {u"room"_s}).value.toString(), u"room"_s);
}

QTEST_GUILESS_MAIN(TestRpcSlowClients)
#include "test_rpc_slow_clients.moc"
