#pragma once

#include "wire/JsonText.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonValue>
#include <QString>
#include <stdexcept>

namespace wire {

// JSON-RPC 2.0 error codes the protocol uses.
enum ErrorCode {
    ParseError = -32700,
    InvalidRequest = -32600,
    MethodNotFound = -32601,
    InvalidParams = -32602,
    ServerError = -32000,
};

// Prefix of every method name on the wire: "TServerMethods1.SepetVer2".
inline constexpr char16_t MethodPrefix[] = u"TServerMethods1.";

// An error that travels as a JSON-RPC error object, or was received as one.
class RpcError : public std::runtime_error
{
public:
    RpcError(int code, const QString &message);
    int code() const { return m_code; }
    QString message() const { return m_message; }

private:
    int m_code;
    QString m_message;
};

struct Request {
    QJsonValue id;     // number or string; null when the request could not be read that far
    QString method;    // full wire name, prefix included
    QJsonArray params;
};

// Reads one request body. Throws RpcError(ParseError | InvalidRequest) with the id
// as far as it could be read in *idSeen (null otherwise), so an answer can still be sent.
Request decodeRequest(const QByteArray &body, QJsonValue *idSeen = nullptr);

// The writers put the envelope's members in the order the protocol shows them ("jsonrpc", "id",
// then "method" and "params", "result" or "error") and each value in as its text stands.
QByteArray encodeRequest(qint64 id, const QString &method, const JsonTexts &params);
QByteArray encodeRequest(qint64 id, const QString &method, const QJsonArray &params);

// A successful answer. `out` is written only when the method has out parameters.
QByteArray encodeResult(const QJsonValue &id, const JsonText &value, const JsonTexts *out = nullptr);
QByteArray encodeResult(const QJsonValue &id, const QJsonValue &value, const QJsonArray *out = nullptr);
QByteArray encodeError(const QJsonValue &id, int code, const QString &message);

struct Response {
    QJsonValue value;
    QJsonArray out;
};

// Reads an answer to the call numbered expectedId. An error answer is thrown as RpcError with
// its code and message; an answer that is not a JSON-RPC response throws RpcError(ParseError).
Response decodeResponse(const QByteArray &body, qint64 expectedId);

} // namespace wire
