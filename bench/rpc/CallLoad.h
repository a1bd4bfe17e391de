#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonValue>
#include <QtGlobal>
#include <functional>
#include <optional>
#include <vector>

// Load for the connection-per-call benchmarks: many clients calling as fast as they can.

// One exchange on a fresh connection to 127.0.0.1, as the client makes its calls: connect, send
// `frame`, read one whole frame, close. Returns the frame's body, or an empty array on any failure.
//
// The close resets the connection rather than leaving it in TIME_WAIT. Thousands of calls a
// second from one address would otherwise use up the ephemeral ports within seconds, and from
// then on every connect() hunts for a port that may be reused: the figures would measure that
// hunt (and whatever ran before) instead of the server. Real clients are many machines.
QByteArray oneShotCall(quint16 port, const QByteArray &frame);

// One request the same way; the result's value, or nothing for an error answer or no answer.
std::optional<QJsonValue> oneShotRpc(quint16 port, qint64 id, const QString &method, const QJsonArray &params);

// Makes one call with the given request id and tells whether its answer was right.
using Call = std::function<bool(qint64 id)>;

struct Run {
    double callsPerSecond = 0;
    long failures = 0;
};

// Runs `clients` threads for `seconds`, each calling `call` with ids of its own (client number in
// the high 32 bits) again and again.
Run measure(int clients, double seconds, const Call &call);

double median(std::vector<double> values);

// Two kinds of call measured side by side: `rounds` runs of each, taken in turns so that both
// see the same machine; the median rate of each and the failures of all runs.
struct SideBySide {
    double first = 0;
    double second = 0;
    long failures = 0;
};
SideBySide measureInTurns(int clients, double seconds, int rounds, const Call &first, const Call &second);
