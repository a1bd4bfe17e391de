/*
 * Tests Answer::read, which takes a raw JSON-RPC response body and the id of the call it should
 * answer, and keeps the text of the result's value as well as its parsed form. valuesComeOutWhole
 * puts each sample value into two envelopes and checks that valueText gives back exactly its
 * bytes, that out is still [7] and that value is defined. badAnswers covers well-formed JSON that
 * is not an acceptable answer, and expects one RpcError code and message for each case.
 * unreadableText covers broken text, which always gives ParseError with a message starting
 * "Unreadable JSON: ".
 */
#include "server/Answer.h"
#include "wire/Rpc.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Reading an answer without a document: the result's value is found by its brackets and strings,
// so values that hide brackets, quotes and escapes in their strings must come out whole.
class TestAnswer : public QObject
{
    Q_OBJECT

private slots:
    void valuesComeOutWhole_data()
    {
        QTest::addColumn<QByteArray>("value");
        // The rows hide "a]" and "}\"{" inside strings, so a scan that counted those brackets
        // would end the value too early or too late.
        QTest::newRow("packet") << QByteArray("{\"columns\":[{\"name\":\"ADI\",\"type\":\"string\"}],\"rows\":[[\"a]\"],[\"}\\\"{\"]]}");
        // The bytes are x, an escaped backslash, an escaped quote, then ]},y, so the scanner has
        // to take escapes one pair at a time to see that the string goes on past that quote.
        QTest::newRow("string with escapes") << QByteArray("\"x\\\\\\\"]},y\"");
        // Scalars have no brackets, so their end is the comma or brace that follows them.
        QTest::newRow("number") << QByteArray("-12.5e3");
        QTest::newRow("literal") << QByteArray("false");
        QTest::newRow("null") << QByteArray("null");
        QTest::newRow("empty object") << QByteArray("{}");
    }

    void valuesComeOutWhole()
    {
        QFETCH(QByteArray, value);
        // The second envelope reverses the key order and puts spaces around the colon and before
        // the brace, so the value is found by its key and trimmed, not by its position.
        const QByteArrayList bodies{"{\"jsonrpc\":\"2.0\",\"id\":3,\"result\":{\"value\":" + value + ",\"out\":[7]}}",
                                    "{\"result\":{\"out\":[7], \"value\" : " + value + " },\"id\":3,\"jsonrpc\":\"2.0\"}"};
        for (const QByteArray &body : bodies) {
            const Answer answer = Answer::read(body, 3);
            QCOMPARE(answer.valueText().toByteArray(), value);
            QCOMPARE(answer.out(), QJsonArray{7});
            QVERIFY(!answer.value().isUndefined());
        }
    }

    void badAnswers_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        // An error member wins over everything else: -32000 becomes wire::ServerError and the
        // server's message is passed through unchanged.
        QTest::newRow("error answer") << QByteArray("{\"jsonrpc\":\"2.0\",\"id\":3,\"error\":{\"code\":-32000,\"message\":\"Yok\"}}")
                                      << int(wire::ServerError) << u"Yok"_s;
        // The id 4 does not match the 3 given to read.
        QTest::newRow("another call") << QByteArray("{\"jsonrpc\":\"2.0\",\"id\":4,\"result\":{\"value\":1}}")
                                      << int(wire::ParseError) << u"The answer belongs to another call"_s;
        // A result that is not an object counts as no result at all.
        QTest::newRow("no result") << QByteArray("{\"jsonrpc\":\"2.0\",\"id\":3,\"result\":[1]}") << int(wire::ParseError)
                                   << u"The answer carries no result"_s;
        QTest::newRow("not 2.0") << QByteArray("{\"jsonrpc\":\"1.0\",\"id\":3,\"result\":{\"value\":1}}")
                                 << int(wire::ParseError) << u"Not a JSON-RPC 2.0 response"_s;
        QTest::newRow("not an object") << QByteArray("[1]") << int(wire::ParseError)
                                       << u"The message is not a JSON object"_s;
    }

    void badAnswers()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, code);
        QFETCH(QString, message);
        try {
            Answer::read(body, 3);
            QFAIL("a bad answer was read");
        } catch (const wire::RpcError &error) {
            QCOMPARE(error.code(), code);
            QCOMPARE(error.message(), message);
        }
    }

    void unreadableText_data()
    {
        QTest::addColumn<QByteArray>("body");
        // Each body breaks off or goes wrong in a different place: inside the value, inside a
        // string, a missing value, trailing text, and a missing comma in the envelope.
        QTest::newRow("cut in the value") << QByteArray("{\"jsonrpc\":\"2.0\",\"id\":3,\"result\":{\"value\":{\"rows\":[[1,");
        QTest::newRow("cut in a string") << QByteArray("{\"jsonrpc\":\"2.0\",\"id\":3,\"result\":{\"value\":\"abc");
        QTest::newRow("no value text") << QByteArray("{\"jsonrpc\":\"2.0\",\"id\":3,\"result\":{\"value\":}}");
        QTest::newRow("text after the end") << QByteArray("{\"jsonrpc\":\"2.0\",\"id\":3,\"result\":{\"value\":1}} x");
        QTest::newRow("bad envelope") << QByteArray("{\"jsonrpc\":\"2.0\",\"id\":3 \"result\":{\"value\":1}}");
    }

    void unreadableText()
    {
        QFETCH(QByteArray, body);
        try {
            Answer::read(body, 3);
            QFAIL("unreadable text was read");
        } catch (const wire::RpcError &error) {
            QCOMPARE(error.code(), int(wire::ParseError));
            // On failure, QVERIFY2 prints the actual message so the wrong prefix can be seen.
            QVERIFY2(error.message().startsWith(u"Unreadable JSON: "_s), qPrintable(error.message()));
        }
    }
};

QTEST_GUILESS_MAIN(TestAnswer)
#include "test_answer.moc"
