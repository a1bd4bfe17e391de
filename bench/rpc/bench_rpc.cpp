// EchoString calls per second with a new TCP connection per call, as the client makes them,
// beside the same exchange against a bare echo listener that does nothing but the socket work.

#include "BareEchoServer.h"
#include "CallLoad.h"

#include "appserver/rpc/HealthMethods.h"
#include "appserver/rpc/MethodTable.h"
#include "appserver/rpc/RpcServer.h"
#include "wire/Frame.h"
#include "wire/Rpc.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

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
    // Runs shorter than 0.2 s are raised to 0.2 s. A value that does not parse becomes 0.0 and so
    // also ends up at 0.2. Rounds below 1 become 1.
    const double seconds = qMax(0.2, parser.value(QStringLiteral("seconds")).toDouble());
    const int rounds = qMax(1, parser.value(QStringLiteral("rounds")).toInt());

    auto methods = std::make_shared<appserver::MethodTable>();
    appserver::registerHealthMethods(*methods);
    appserver::RpcServer server(methods);
    // If the RPC server cannot listen, the benchmark exits with status 1 before any run.
    if (!server.listen(QHostAddress(QHostAddress::LocalHost))) {
        std::fprintf(stderr, "bench_rpc: %s\n", qPrintable(server.errorString()));
        return 1;
    }
    // The bare listener's accept thread runs from here until main returns and the destructor joins
    // it.
    BareEchoServer bare;

    const QString text = QStringLiteral("hello");
    const QString method = QString::fromUtf16(wire::MethodPrefix) + QStringLiteral("EchoString");
    // An RPC call counts as right only when a result comes back and its string equals the text
    // that was sent.
    auto rpcCall = [&](qint64 id) {
        const std::optional<QJsonValue> value = oneShotRpc(server.port(), id, method, {text});
        return value && value->toString() == text;
    };
    // The bare server echoes the whole frame, and the reader strips the header again. The body
    // read back should therefore equal the encoded request, so both calls move requests of the
    // same size.
    auto bareCall = [&](qint64 id) {
        const QByteArray request = wire::encodeRequest(id, method, QJsonArray{text});
        return oneShotCall(bare.port(), wire::encodeFrame(request)) == request;
    };

    std::printf("EchoString, one TCP connection per call; median of %d runs of %.1f s each, taken in turns\n",
                rounds, seconds);
    std::printf("%8s %14s %14s %8s\n", "clients", "bare calls/s", "rpc calls/s", "ratio");
    bool met = true;
    for (int clients : {1, 8, 16}) {
        // Bare is passed first and RPC second, so run.first is the bare rate and bare runs first
        // in each round.
        const SideBySide run = measureInTurns(clients, seconds, rounds, bareCall, rpcCall);
        const double bareRate = run.first;
        const double rpcRate = run.second;
        const long failures = run.failures;
        // For example, 3000 RPC calls/s against 8000 bare calls/s gives 0.375, which prints as 38%
        // and misses the target.
        const double ratio = rpcRate / bareRate;
        // met stays true only if every client count reaches the target. It changes the printed
        // verdict, not the exit status, which is 0 either way.
        met = met && ratio >= 0.5;
        std::printf("%8d %14.0f %14.0f %7.0f%%", clients, bareRate, rpcRate, ratio * 100);
        if (failures > 0)
            std::printf("   failed calls: %ld", failures);
        std::printf("\n");
    }
    std::printf("target: rpc at least 50%% of bare: %s\n", met ? "met" : "NOT met");
    return 0;
}
