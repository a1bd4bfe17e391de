/*
 * Turns one JSON-RPC request body into an answer. answer() decodes it, resolves the wire name
 * against the table, checks arity and types, asks the gate, runs the handler and serialises the
 * result and out values, turning every exception into an error body. dispatchRequest() wraps this
 * with timing, counting in the metrics and one log line. A CallRecord that answer() fills in as it
 * goes tells the wrapper how far the call got.
 */
#include "appserver/rpc/Dispatch.h"

#include "appserver/rpc/CallGate.h"
#include "appserver/rpc/CallMetrics.h"
#include "appserver/rpc/MethodTable.h"
#include "model/RecordClass.h"
#include "model/RecordJson.h"
#include "wire/Rpc.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcDispatch, "tolvar.rpc.dispatch", QtInfoMsg)
// One line per call; parameters are never logged, since some carry passwords and card data.
Q_LOGGING_CATEGORY(lcCalls, "tolvar.rpc.calls", QtWarningMsg)

namespace appserver {

namespace {

// Describes a parameter for error messages. Numbers show their value; every other kind shows only
// its type, so a string's content never reaches the message.
QString jsonKind(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Null: return QStringLiteral("null");
    case QJsonValue::Bool: return QStringLiteral("a boolean");
    case QJsonValue::Double: return QStringLiteral("the number %1").arg(value.toDouble());
    case QJsonValue::String: return QStringLiteral("a string");
    case QJsonValue::Array: return QStringLiteral("an array");
    case QJsonValue::Object: return QStringLiteral("an object");
    case QJsonValue::Undefined: break;
    }
    return QStringLiteral("nothing");
}

// The name must start with wire::MethodPrefix, and only the rest is looked up. A name without the
// prefix, or one not in the table, gives MethodNotFound quoting the whole wire name.
std::shared_ptr<const MethodEntry> findMethod(const MethodTable &methods, const QString &wireName)
{
    const QStringView prefix(wire::MethodPrefix);
    std::shared_ptr<const MethodEntry> entry;
    if (wireName.startsWith(prefix))
        entry = methods.find(wireName.sliced(prefix.size()));
    if (!entry)
        throw wire::RpcError(wire::MethodNotFound, QStringLiteral("Unknown method %1").arg(wireName));
    return entry;
}

// Checks arity before types. Positions are reported from 1, so a mismatch at index 0 reads
// "Parameter 1".
void checkParams(const MethodEntry &entry, const QJsonArray &params)
{
    if (params.size() != entry.params.size()) {
        throw wire::RpcError(wire::InvalidParams, QStringLiteral("%1 takes %2 parameter(s), got %3")
                                                      .arg(entry.name)
                                                      .arg(entry.params.size())
                                                      .arg(params.size()));
    }
    for (qsizetype i = 0; i < params.size(); ++i) {
        if (!wire::fitsType(entry.params.at(i), params.at(i))) {
            throw wire::RpcError(wire::InvalidParams, QStringLiteral("Parameter %1 of %2 must be %3, got %4")
                                                          .arg(i + 1)
                                                          .arg(entry.name, wire::typeName(entry.params.at(i)),
                                                               jsonKind(params.at(i))));
        }
    }
}

// Handlers hand a record over as a QJsonObject, which has sorted its members by name; the record
// writer puts them back in the object form's order ("type", "id", "fields", fields as declared).
wire::JsonText resultText(const MethodEntry &entry, const ResultValue &result)
{
    // Text the handler prepared itself is used as it stands.
    if (result.text)
        return *result.text;
    const QJsonValue &value = result.json;
    // Non-record results, and a Record method that returned a non-object such as null, pass
    // through unchanged.
    if (entry.result != wire::Type::Record || !value.isObject())
        return wire::JsonText(value);
    const QString type = value.toObject().value(QLatin1String("type")).toString();
    const model::RecordClass *recordClass = model::findRecordClass(type);
    if (!recordClass)
        throw wire::RpcError(wire::ServerError,
                             QStringLiteral("%1 produced a record of unknown type \"%2\"").arg(entry.name, type));
    // The record is rebuilt through its record class and written again, which restores the
    // declared member order.
    return wire::JsonText::verbatim(model::toJsonText(*model::recordFromJson(value, *recordClass)));
}

QByteArray run(const MethodEntry &entry, const QJsonValue &id, const QJsonArray &params)
{
    // The handler runs only here, after the arity, type and gate checks have passed.
    const MethodResult result = entry.handler(params);
    const wire::JsonText value = resultText(entry, result.value);
    // Without declared out values, anything the handler put in result.out is ignored.
    if (entry.outs.isEmpty())
        return wire::encodeResult(id, value);
    // A handler that forgets an out value would shift every later one on the client side.
    if (result.out.size() != entry.outs.size()) {
        throw wire::RpcError(wire::ServerError, QStringLiteral("%1 produced %2 out value(s) instead of %3")
                                                    .arg(entry.name)
                                                    .arg(result.out.size())
                                                    .arg(entry.outs.size()));
    }
    const wire::JsonTexts out = wire::textsOf(result.out);
    return wire::encodeResult(id, value, &out);
}

} // namespace

namespace {

// What the call log and the metrics learn of a call.
struct CallRecord {
    QString method;     // the table's name once found; the wire name before
    bool known = false; // the method exists
    int errorCode = 0;
};

Reply answer(const MethodTable &methods, const QByteArray &body, const CallContext &context, CallRecord &call)
{
    // The id stays null until decodeRequest sets it, so a body that cannot be decoded is answered
    // with a null id.
    QJsonValue id = QJsonValue::Null;
    try {
        const wire::Request request = wire::decodeRequest(body, &id);
        // The wire name is recorded first, so a failure in findMethod logs what the client sent.
        call.method = request.method;
        const auto entry = findMethod(methods, request.method);
        call.method = entry->name;
        call.known = true;
        // Parameters are checked before the gate, so admit() only ever sees parameters of the
        // declared types.
        checkParams(*entry, request.params);
        if (context.gate)
            context.gate->admit(context, *entry, request.params);
        return {run(*entry, id, request.params), true};
    } catch (const wire::RpcError &error) {
        qCDebug(lcDispatch) << "error" << error.code() << call.method << error.message();
        call.errorCode = error.code();
        return {wire::encodeError(id, error.code(), error.message()), false};
    } catch (const std::exception &error) {
        qCDebug(lcDispatch) << call.method << "failed:" << error.what();
        call.errorCode = wire::ServerError;
        return {wire::encodeError(id, wire::ServerError, QString::fromUtf8(error.what())), false};
    } catch (...) {
        qCWarning(lcDispatch) << call.method << "failed with an exception of unknown type";
        call.errorCode = wire::ServerError;
        // The message is built only from the method name.
        return {wire::encodeError(id, wire::ServerError, QStringLiteral("%1 failed").arg(call.method)), false};
    }
}

} // namespace

Reply dispatchRequest(const MethodTable &methods, const QByteArray &body, const CallContext &context)
{
    QElapsedTimer timer;
    timer.start();
    CallRecord call;
    const Reply reply = answer(methods, body, context, call);
    // The time covers decoding, the gate, the handler and serialising. It does not cover waiting
    // in the worker queue or writing the answer.
    const qint64 micros = timer.nsecsElapsed() / 1000;
    // Names a client made up are counted together, so they cannot grow the metrics without bound.
    const QString counted = call.known ? call.method : QStringLiteral("(unknown)");
    if (context.metrics)
        context.metrics->record(counted, micros, reply.ok);
    // For example, 1234 µs is logged as ms=1.23, and an empty workstation is logged as "-".
    qCInfo(lcCalls).noquote() << QStringLiteral("%1 workstation=%2 peer=%3 method=%4 ms=%5 %6")
                                     .arg(QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs),
                                          context.workstation.isEmpty() ? QStringLiteral("-")
                                                                        : QString::fromUtf8(context.workstation),
                                          context.peer, counted, QString::number(double(micros) / 1000.0, 'f', 2),
                                          reply.ok ? QStringLiteral("ok") : QStringLiteral("error %1").arg(call.errorCode));
    return reply;
}

} // namespace appserver
