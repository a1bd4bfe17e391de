/*
 * Checks one fuzz input for two properties. First, the frame reader must give the same bodies and
 * the same error state whether the bytes arrive at once or in three-byte pieces. Second, each
 * body, dispatched through a method table holding the health methods and one typed method, must
 * come back as a JSON-RPC answer with a known error code. readFrames uses a fresh reader per call,
 * checkAnswer inspects one Reply, and the method table is built once and shared by every input.
 */
#include "FrameFuzz.h"

#include "appserver/rpc/Dispatch.h"
#include "appserver/rpc/HealthMethods.h"
#include "appserver/rpc/MethodTable.h"
#include "wire/Frame.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <memory>

namespace {

constexpr int PieceSize = 3; // odd, so "\r\n\r\n" gets split in every way over a run

appserver::MethodTable *makeMethods()
{
    auto *t = new appserver::MethodTable;
    appserver::registerHealthMethods(*t);
    using wire::Type;
    // Gives inputs a method whose six parameters span the listed wire types, with one Int64 out
    // value and a String result.
    t->add({.name = QStringLiteral("Typed"),
            .params = {Type::Integer, Type::Int64, Type::Double, Type::String, Type::Boolean, Type::Record},
            .outs = {Type::Int64},
            .result = Type::String,
            .handler = [](const QJsonArray &params) {
                // Index 3 is the String parameter and index 1 the Int64, matching the declared
                // result and out types.
                return appserver::MethodResult{params.at(3), {params.at(1)}};
            }});
    return t;
}

const appserver::MethodTable &methods()
{
    // A function-local static builds the table on the first call and keeps it for the process, so
    // every input reuses one table.
    static const std::unique_ptr<appserver::MethodTable> table(makeMethods());
    return *table;
}

struct Frames {
    QList<QByteArray> bodies;
    bool error = false;
};

// Appends pieceSize bytes at a time and drains every complete frame after each append; e.g. 10
// bytes in pieces of 3 are appended as 3, 3, 3 and 1. No more bytes are fed once an error is seen.
Frames readFrames(QByteArrayView input, qsizetype pieceSize)
{
    wire::FrameReader reader(wire::FrameLimits{.maxHeader = 4096, .maxBody = 1024 * 1024});
    Frames frames;
    for (qsizetype at = 0; at < input.size() && !frames.error; at += pieceSize) {
        reader.append(input.data() + at, qMin(pieceSize, input.size() - at));
        QByteArray body;
        for (;;) {
            const auto status = reader.next(&body);
            if (status == wire::FrameReader::Status::Frame)
                frames.bodies.append(body);
            // Overwritten on every next() call, but the inner loop only ends on a non-Frame
            // status, so afterwards it is true only if that final status was Error.
            frames.error = status == wire::FrameReader::Status::Error;
            if (status != wire::FrameReader::Status::Frame)
                break;
        }
    }
    return frames;
}

QString checkAnswer(const appserver::Reply &reply)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(reply.body, &parseError);
    if (!document.isObject())
        return QStringLiteral("answer is not a JSON object: ") + QString::fromUtf8(reply.body);
    const QJsonObject answer = document.object();
    if (answer.value(QLatin1String("jsonrpc")).toString() != QLatin1String("2.0") || !answer.contains(QLatin1String("id")))
        return QStringLiteral("answer lacks the JSON-RPC envelope: ") + QString::fromUtf8(reply.body);
    // An ok reply must carry "result" and no "error"; a failed one must carry "error" and no
    // "result".
    if (reply.ok != answer.contains(QLatin1String("result")) || reply.ok == answer.contains(QLatin1String("error")))
        return QStringLiteral("answer's kind disagrees with its outcome: ") + QString::fromUtf8(reply.body);
    if (!reply.ok) {
        static const QList<int> codes{-32700, -32600, -32601, -32602, -32000};
        // A missing or non-numeric code reads as 0, which is not in the list and is reported.
        const int code = answer.value(QLatin1String("error")).toObject().value(QLatin1String("code")).toInt();
        if (!codes.contains(code))
            return QStringLiteral("unexpected error code %1").arg(code);
    }
    return {};
}

} // namespace

QString checkFrameInput(QByteArrayView input)
{
    // For empty input the piece size 0 is raised to 1; the loop does not run, so both reads give
    // no frames and no error.
    const Frames whole = readFrames(input, qMax<qsizetype>(1, input.size()));
    const Frames pieces = readFrames(input, PieceSize);
    if (whole.bodies != pieces.bodies || whole.error != pieces.error)
        return QStringLiteral("reading in pieces gives other frames than reading at once");
    // Only the whole read's bodies are dispatched, since the check above has made them equal to
    // the piece-wise ones.
    for (const QByteArray &body : whole.bodies) {
        const QString problem = checkAnswer(appserver::dispatchRequest(methods(), body));
        if (!problem.isEmpty())
            return problem;
    }
    return {};
}
