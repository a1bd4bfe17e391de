// EchoString calls per second with a new TCP connection per call, as the client makes them,
// beside the same exchange against a bare echo listener that does nothing but the socket work.

#include "BareEchoServer.h"

#include "appserver/rpc/HealthMethods.h"
#include "appserver/rpc/MethodTable.h"
#include "appserver/rpc/RpcServer.h"
#include "wire/Frame.h"
#include "wire/Rpc.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>
#include <thread>
#include <vector>

namespace {

// One exchange on a fresh connection: connect, send, read one whole frame, close.
// Returns the frame's body, or an empty array on any failure.
QByteArray exchange(quint16 port, const QByteArray &frame)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    const int on = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    QByteArray body;
    if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0
        && ::send(fd, frame.constData(), size_t(frame.size()), MSG_NOSIGNAL) == frame.size()) {
        wire::FrameReader reader;
        char buffer[16 * 1024];
        while (reader.next(&body) == wire::FrameReader::Status::NeedMore) {
            const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            if (n <= 0)
                break;
            reader.append(buffer, n);
        }
    }
    ::close(fd);
    return body;
}

struct Run {
    double callsPerSecond = 0;
    long failures = 0;
};

// `call` makes one call and tells whether its answer was right.
Run measure(int clients, double seconds, const std::function<bool(qint64 id)> &call)
{
    std::atomic<long> calls{0};
    std::atomic<long> failures{0};
    std::atomic<bool> stop{false};
    std::vector<std::thread> threads;
    QElapsedTimer timer;
    timer.start();
    for (int c = 0; c < clients; ++c) {
        threads.emplace_back([&, c] {
            for (qint64 id = qint64(c) << 32; !stop; ++id) {
                ++(call(id) ? calls : failures);
            }
        });
    }
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    stop = true;
    for (std::thread &thread : threads)
        thread.join();
    return {calls * 1000.0 / double(timer.elapsed()), failures};
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({QStringLiteral("seconds"), QStringLiteral("Length of each run."), QStringLiteral("s"),
                      QStringLiteral("1")});
    parser.addOption({QStringLiteral("rounds"), QStringLiteral("Runs of each kind, taken in turns; the median counts."),
                      QStringLiteral("n"), QStringLiteral("5")});
    parser.process(app);
    const double seconds = qMax(0.2, parser.value(QStringLiteral("seconds")).toDouble());
    const int rounds = qMax(1, parser.value(QStringLiteral("rounds")).toInt());

    auto methods = std::make_shared<appserver::MethodTable>();
    appserver::registerHealthMethods(*methods);
    appserver::RpcServer server(methods);
    if (!server.listen(QHostAddress(QHostAddress::LocalHost))) {
        std::fprintf(stderr, "bench_rpc: %s\n", qPrintable(server.errorString()));
        return 1;
    }
    BareEchoServer bare;

    const QString text = QStringLiteral("hello");
    const QString method = QString::fromUtf16(wire::MethodPrefix) + QStringLiteral("EchoString");
    auto rpcCall = [&](qint64 id) {
        const QByteArray answer = exchange(server.port(), wire::encodeFrame(wire::encodeRequest(id, method, {text})));
        try {
            return wire::decodeResponse(answer, id).value.toString() == text;
        } catch (const wire::RpcError &) {
            return false;
        }
    };
    auto bareCall = [&](qint64 id) {
        const QByteArray request = wire::encodeRequest(id, method, {text});
        return exchange(bare.port(), wire::encodeFrame(request)) == request;
    };

    std::printf("EchoString, one TCP connection per call; median of %d runs of %.1f s each, taken in turns\n",
                rounds, seconds);
    std::printf("%8s %14s %14s %8s\n", "clients", "bare calls/s", "rpc calls/s", "ratio");
    bool met = true;
    for (int clients : {1, 16}) {
        std::vector<double> bareRates;
        std::vector<double> rpcRates;
        long failures = 0;
        for (int round = 0; round < rounds; ++round) {
            const Run bareRun = measure(clients, seconds, bareCall);
            const Run rpcRun = measure(clients, seconds, rpcCall);
            bareRates.push_back(bareRun.callsPerSecond);
            rpcRates.push_back(rpcRun.callsPerSecond);
            failures += bareRun.failures + rpcRun.failures;
        }
        const double bareRate = median(bareRates);
        const double rpcRate = median(rpcRates);
        const double ratio = rpcRate / bareRate;
        met = met && ratio >= 0.5;
        std::printf("%8d %14.0f %14.0f %7.0f%%", clients, bareRate, rpcRate, ratio * 100);
        if (failures > 0)
            std::printf("   failed calls: %ld", failures);
        std::printf("\n");
    }
    std::printf("target: rpc at least 50%% of bare: %s\n", met ? "met" : "NOT met");
    return 0;
}
