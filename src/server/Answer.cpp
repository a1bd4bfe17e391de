/*
 * Reads a JSON-RPC response by scanning it once with JsonScanner and recording byte spans for
 * jsonrpc, id and error and, when result is an object, for its value and out members. readEnvelope
 * walks the top-level object and readResult walks the result object. Only small spans are parsed
 * into QJsonValue. Answer::read checks the version, the error, the id and the presence of a result
 * object, in that order. It then keeps the body and the value's span, so valueText, value and
 * packet later slice those same bytes.
 */
#include "server/Answer.h"

#include "data/JsonScanner.h"
#include "wire/Rpc.h"

#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace {

// A byte range in the body; from = -1 marks a member that never appeared.
struct Span {
    qsizetype from = -1;
    qsizetype length = 0;
    bool found() const { return from >= 0; }
};

// The span starts where the scanner stands after peek and ends where skipValue leaves it.
Span skip(data::JsonScanner &scanner)
{
    Span span;
    scanner.peek();
    span.from = scanner.position();
    scanner.skipValue();
    span.length = scanner.position() - span.from;
    return span;
}

// The end of the value that starts at `from`, found by its brackets and strings alone: the result's
// value is read properly where it is used (by the packet decoder, or parsed), so it is not checked
// twice. -1 when the text ends first.
qsizetype endOfValue(QByteArrayView text, qsizetype from)
{
    // Example: for the value 12} starting at 0, the digits pass through, and the } at depth 0 ends
    // the value at 2, giving length 2. For [1,[2]] the last ] brings the depth back to 0 and the
    // end is just past it.
    int depth = 0;
    for (qsizetype i = from; i < text.size(); ++i) {
        switch (text[i]) {
        case '"':
            // Steps over the character after a backslash, so an escaped quote does not end the
            // string.
            for (++i; i < text.size() && text[i] != '"'; ++i) {
                if (text[i] == '\\')
                    ++i;
            }
            if (i >= text.size())
                return -1;
            if (depth == 0)
                return i + 1;
            break;
        case '{':
        case '[':
            ++depth;
            break;
        case '}':
        case ']':
            if (depth == 0)
                return i;
            if (--depth == 0)
                return i + 1;
            break;
        case ',':
        case ' ':
        case '\t':
        case '\n':
        case '\r':
            if (depth == 0)
                return i;
            break;
        default:
            break;
        }
    }
    return depth == 0 ? text.size() : -1;
}

Span skipResultValue(data::JsonScanner &scanner, QByteArrayView text)
{
    scanner.peek();
    Span span;
    span.from = scanner.position();
    const qsizetype end = endOfValue(text, span.from);
    // Both -1 and a value with no characters, such as one that starts at a comma, are rejected
    // here.
    if (end <= span.from)
        scanner.fail("a result without a readable value");
    span.length = end - span.from;
    // Moves the scanner past the value so the member loop goes on from there.
    scanner.seek(end);
    return span;
}

// Only small parts go this way: the version, the id, an error, the out values.
QJsonValue parse(const QByteArray &body, Span span)
{
    if (!span.found())
        return QJsonValue(QJsonValue::Undefined);
    // The brackets let QJsonDocument parse a bare scalar such as 42 or "2.0", which it does not
    // accept as a whole document.
    const QByteArray list = '[' + QByteArrayView(body).sliced(span.from, span.length).toByteArray() + ']';
    return QJsonDocument::fromJson(list).array().at(0);
}

struct Envelope {
    Span version, id, error, result, value, out;
    bool resultIsObject = false;
};

void readResult(data::JsonScanner &scanner, QByteArrayView text, Envelope &envelope)
{
    // An empty result object still counts as a result; its value span just stays not found.
    envelope.resultIsObject = true;
    scanner.expect('{');
    if (scanner.consume('}'))
        return;
    do {
        const QByteArrayView key = scanner.string();
        const bool isValue = key == "value";
        const bool isOut = key == "out";
        scanner.expect(':');
        if (isValue)
            envelope.value = skipResultValue(scanner, text);
        else if (isOut)
            envelope.out = skip(scanner);
        else
            skip(scanner);
    } while (scanner.consume(','));
    scanner.expect('}');
}

Envelope readEnvelope(const QByteArray &body)
{
    data::JsonScanner scanner(body);
    Envelope envelope;
    if (scanner.peek() != '{')
        throw wire::RpcError(wire::ParseError, u"The message is not a JSON object"_s);
    scanner.expect('{');
    if (!scanner.consume('}')) {
        do {
            const QByteArrayView key = scanner.string();
            scanner.expect(':');
            if (key == "result") {
                // A later result member resets the spans of an earlier one, so the last result
                // member counts. A result that is not an object leaves resultIsObject false.
                envelope.resultIsObject = false;
                envelope.value = envelope.out = Span();
                if (scanner.peek() == '{')
                    readResult(scanner, body, envelope);
                else
                    skip(scanner);
                continue;
            }
            const Span span = skip(scanner);
            if (key == "jsonrpc")
                envelope.version = span;
            else if (key == "id")
                envelope.id = span;
            else if (key == "error")
                envelope.error = span;
        } while (scanner.consume(','));
        scanner.expect('}');
    }
    // Anything but the end after the closing brace fails the whole answer.
    if (!scanner.atEnd())
        scanner.fail("text after the end of the answer");
    return envelope;
}

} // namespace

Answer Answer::read(QByteArray body, qint64 expectedId)
{
    Envelope envelope;
    try {
        envelope = readEnvelope(body);
    } catch (const wire::RpcError &) {
        throw;
    } catch (const std::exception &error) {
        throw wire::RpcError(wire::ParseError, u"Unreadable JSON: %1"_s.arg(QString::fromUtf8(error.what())));
    }
    // The version is checked before the error, so an error answer without "2.0" is reported as a
    // ParseError.
    if (parse(body, envelope.version).toString() != "2.0"_L1)
        throw wire::RpcError(wire::ParseError, u"Not a JSON-RPC 2.0 response"_s);
    const QJsonValue error = parse(body, envelope.error);
    if (error.isObject()) {
        const QJsonObject e = error.toObject();
        // A missing or non-numeric code falls back to ServerError.
        throw wire::RpcError(e.value("code"_L1).toInt(wire::ServerError), e.value("message"_L1).toString());
    }
    const QJsonValue id = parse(body, envelope.id);
    // An error answer is thrown before this check, so its id is never compared.
    if (!id.isDouble() || id.toInteger() != expectedId)
        throw wire::RpcError(wire::ParseError, u"The answer belongs to another call"_s);
    if (!envelope.resultIsObject)
        throw wire::RpcError(wire::ParseError, u"The answer carries no result"_s);

    Answer answer;
    // A missing out parses as undefined, and toArray gives an empty array.
    answer.m_out = parse(body, envelope.out).toArray();
    answer.m_valueFrom = envelope.value.from;
    answer.m_valueLength = envelope.value.length;
    // The body is moved only after every parse above has read it.
    answer.m_body = std::move(body);
    return answer;
}

QByteArrayView Answer::valueText() const
{
    if (!hasValue())
        return {};
    // The slice is valid because m_body holds the very bytes the span was measured in.
    return QByteArrayView(m_body).sliced(m_valueFrom, m_valueLength);
}

QJsonValue Answer::value() const
{
    return parse(m_body, Span{m_valueFrom, m_valueLength});
}

data::PacketJson Answer::packet() const
{
    if (!hasValue())
        return {};
    return data::PacketJson(m_body, m_valueFrom, m_valueLength);
}
