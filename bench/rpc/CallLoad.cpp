/*
 * Drives connection-per-call load against a loopback port and turns it into rates. oneShotCall
 * does one raw exchange, and oneShotRpc wraps it with request encoding and response decoding.
 * measure runs a Call on several threads for a fixed time and counts successes and failures.
 * measureInTurns alternates two Calls over several rounds and keeps the median rate of each.
 */
#include "CallLoad.h"

#include "wire/Frame.h"
#include "wire/Rpc.h"

#include <QElapsedTimer>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

QByteArray oneShotCall(quint16 port, const QByteArray &frame)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return {};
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
        // Reading stops as soon as the reader reports anything other than NeedMore, or when recv
        // returns 0 for a closed peer or a negative value for an error.
        while (reader.next(&body) == wire::FrameReader::Status::NeedMore) {
            const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            if (n <= 0)
                break;
            reader.append(buffer, n);
        }
    }
    const linger reset{1, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    ::close(fd);
    return body;
}

std::optional<QJsonValue> oneShotRpc(quint16 port, qint64 id, const QString &method, const QJsonArray &params)
{
    const QByteArray answer = oneShotCall(port, wire::encodeFrame(wire::encodeRequest(id, method, params)));
    try {
        return wire::decodeResponse(answer, id).value;
    } catch (const std::exception &) { // an error answer, or no answer at all
        return std::nullopt;
    }
}

Run measure(int clients, double seconds, const Call &call)
{
    std::atomic<long> calls{0};
    std::atomic<long> failures{0};
    std::atomic<bool> stop{false};
    std::vector<std::thread> threads;
    QElapsedTimer timer;
    timer.start();
    for (int c = 0; c < clients; ++c) {
        threads.emplace_back([&, c] {
            // Ids start at c << 32, so client 3 begins at 12884901888 and no two threads send the
            // same id within a run.
            for (qint64 id = qint64(c) << 32; !stop; ++id) {
                // Each call's outcome increments exactly one of the two shared atomic counters.
                ++(call(id) ? calls : failures);
            }
        });
    }
    // The calling thread only sleeps for the run's length. Clients check stop between calls, so a
    // call already in progress finishes and is counted after the flag is set.
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    stop = true;
    for (std::thread &thread : threads)
        thread.join();
    // The elapsed time runs until after the joins, so it covers those late calls too. For example,
    // 9000 calls over 1500 ms gives 6000 calls per second.
    return {calls * 1000.0 / double(timer.elapsed()), failures};
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    // For an even count this takes the upper of the two middle values, so {3, 5, 7, 9} gives 7.
    // The vector must not be empty.
    return values[values.size() / 2];
}

SideBySide measureInTurns(int clients, double seconds, int rounds, const Call &first, const Call &second)
{
    std::vector<double> firstRates;
    std::vector<double> secondRates;
    SideBySide result;
    // qMax forces at least one round even when rounds is 0 or negative, so median always gets one
    // value per Call.
    for (int round = 0; round < qMax(1, rounds); ++round) {
        const Run a = measure(clients, seconds, first);
        const Run b = measure(clients, seconds, second);
        firstRates.push_back(a.callsPerSecond);
        secondRates.push_back(b.callsPerSecond);
        result.failures += a.failures + b.failures;
    }
    result.first = median(firstRates);
    result.second = median(secondRates);
    return result;
}
