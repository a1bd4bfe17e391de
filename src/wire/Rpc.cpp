/*
 * Reads and writes JSON-RPC 2.0 messages. Decoding parses the body with QJsonDocument, checks the
 * members it needs and throws RpcError with a protocol code when a check fails. Encoding never
 * builds an object: envelope joins member texts in a fixed order, so the id and the method, result
 * or error come out exactly as the caller's JsonText pieces wrote them. decodeRequest reports the
 * id it managed to read, so the server can still address an error answer.
 */
#include "wire/Rpc.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

namespace wire {

// The message is kept twice: as UTF-8 for what() and as QString for message().
RpcError::RpcError(int code, const QString &message)
    : std::runtime_error(message.toStdString())
    , m_code(code)
    , m_message(message)
{
}

namespace {

// notObjectCode lets a request that is not an object count as InvalidRequest, while unreadable
// JSON is always ParseError.
QJsonObject parseObject(const QByteArray &body, int notObjectCode)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError)
        throw RpcError(ParseError, QStringLiteral("Unreadable JSON: %1").arg(error.errorString()));
    if (!doc.isObject())
        throw RpcError(notObjectCode, QStringLiteral("The message is not a JSON object"));
    return doc.object();
}

bool isValidId(const QJsonValue &id)
{
    // Objects, arrays and booleans are not ids.
    return id.isDouble() || id.isString() || id.isNull();
}

// {"jsonrpc":"2.0","id":…, then the members given, each a name and its text.
QByteArray envelope(const QJsonValue &id, std::initializer_list<std::pair<const char *, QByteArray>> members)
{
    // A number id such as 7 is written as 7, a string id quoted and escaped.
    QByteArray text = R"({"jsonrpc":"2.0","id":)" + JsonText(id).text();
    for (const auto &[name, value] : members)
        text += ",\"" + QByteArray(name) + "\":" + value;
    return text + '}';
}

} // namespace

Request decodeRequest(const QByteArray &body, QJsonValue *idSeen)
{
    // Reset first, so a body that fails to parse leaves the caller with a null id.
    if (idSeen)
        *idSeen = QJsonValue::Null;
    const QJsonObject object = parseObject(body, InvalidRequest);
    const QJsonValue id = object.value(QLatin1String("id"));
    // The id is recorded before the version and method checks, so an answer to a request with a
    // wrong "jsonrpc" still carries the request's id.
    if (idSeen && isValidId(id))
        *idSeen = id;
    if (object.value(QLatin1String("jsonrpc")).toString() != QLatin1String("2.0"))
        throw RpcError(InvalidRequest, QStringLiteral("Not a JSON-RPC 2.0 request"));
    // A null id can be reported in *idSeen, but a request that has one is rejected.
    if (!isValidId(id) || id.isNull())
        throw RpcError(InvalidRequest, QStringLiteral("The request has no valid id"));
    const QJsonValue method = object.value(QLatin1String("method"));
    if (!method.isString() || method.toString().isEmpty())
        throw RpcError(InvalidRequest, QStringLiteral("The request names no method"));
    const QJsonValue params = object.value(QLatin1String("params"));
    // Missing params are allowed; toArray() of an undefined value gives an empty array.
    if (!params.isArray() && !params.isUndefined())
        throw RpcError(InvalidRequest, QStringLiteral("Parameters must be an array"));
    return Request{id, method.toString(), params.toArray()};
}

QByteArray encodeRequest(qint64 id, const QString &method, const JsonTexts &params)
{
    return envelope(id, {{"method", JsonText(method).text()}, {"params", arrayText(params)}});
}

QByteArray encodeRequest(qint64 id, const QString &method, const QJsonArray &params)
{
    return encodeRequest(id, method, textsOf(params));
}

QByteArray encodeResult(const QJsonValue &id, const JsonText &value, const JsonTexts *out)
{
    // For encodeResult(3, JsonText(5)) the message is
    // {"jsonrpc":"2.0","id":3,"result":{"value":5}}.
    QByteArray result = R"({"value":)" + value.text();
    if (out)
        result += R"(,"out":)" + arrayText(*out);
    return envelope(id, {{"result", result + '}'}});
}

QByteArray encodeResult(const QJsonValue &id, const QJsonValue &value, const QJsonArray *out)
{
    // A null out stays null, so "out" is left out instead of being written as an empty array.
    if (!out)
        return encodeResult(id, JsonText(value));
    const JsonTexts outTexts = textsOf(*out);
    return encodeResult(id, JsonText(value), &outTexts);
}

QByteArray encodeError(const QJsonValue &id, int code, const QString &message)
{
    // For example {"jsonrpc":"2.0","id":4,"error":{"code":-32601,"message":"…"}}.
    return envelope(id, {{"error", R"({"code":)" + JsonText(code).text() + R"(,"message":)" + JsonText(message).text() + '}'}});
}

Response decodeResponse(const QByteArray &body, qint64 expectedId)
{
    const QJsonObject object = parseObject(body, ParseError);
    if (object.value(QLatin1String("jsonrpc")).toString() != QLatin1String("2.0"))
        throw RpcError(ParseError, QStringLiteral("Not a JSON-RPC 2.0 response"));
    const QJsonValue error = object.value(QLatin1String("error"));
    // The error is checked before the id, so an error answer is thrown whatever its id. A missing
    // or non-numeric code becomes ServerError.
    if (error.isObject()) {
        const QJsonObject e = error.toObject();
        throw RpcError(e.value(QLatin1String("code")).toInt(ServerError), e.value(QLatin1String("message")).toString());
    }
    const QJsonValue id = object.value(QLatin1String("id"));
    // A string id never matches, because only numeric ids are compared with expectedId.
    if (!id.isDouble() || id.toInteger() != expectedId)
        throw RpcError(ParseError, QStringLiteral("The answer belongs to another call"));
    const QJsonValue result = object.value(QLatin1String("result"));
    if (!result.isObject())
        throw RpcError(ParseError, QStringLiteral("The answer carries no result"));
    const QJsonObject r = result.toObject();
    // A missing "out" gives an empty array, and a missing "value" an undefined QJsonValue.
    return Response{r.value(QLatin1String("value")), r.value(QLatin1String("out")).toArray()};
}

} // namespace wire
