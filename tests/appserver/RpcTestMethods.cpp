/*
 * Fills the shared table with the health methods and six test methods, each declaring its
 * parameters, out values and result type. Checked counts its calls in checkedCalls, Fail always
 * throws, and Slow sleeps the given milliseconds and echoes them. Sizes returns true with both
 * declared outs, ForgetsOut returns only one of its two declared outs, and Nothing returns no
 * value.
 */
#include "RpcTestMethods.h"

#include "appserver/rpc/HealthMethods.h"

#include <QThread>
#include <stdexcept>

using appserver::MethodResult;
using wire::Type;

RpcTestMethods::RpcTestMethods()
{
    appserver::registerHealthMethods(*table);
    table->add({.name = QStringLiteral("Checked"),
                .params = {Type::Integer, Type::String, Type::Record, Type::Int64, Type::Double, Type::Boolean},
                .result = Type::Integer,
                .handler = [calls = checkedCalls](const QJsonArray &) {
                    return MethodResult{++*calls};
                }});
    table->add({.name = QStringLiteral("Fail"),
                .result = Type::None,
                .handler = [](const QJsonArray &) -> MethodResult {
                    throw std::runtime_error("Stock 17 is not on sale");
                }});
    table->add({.name = QStringLiteral("Slow"),
                .params = {Type::Integer},
                .result = Type::Integer,
                .handler = [](const QJsonArray &params) {
                    QThread::msleep(params.at(0).toInt());
                    return MethodResult{params.at(0)};
                }});
    table->add({.name = QStringLiteral("Sizes"),
                .outs = {Type::Int64, Type::String},
                .result = Type::Boolean,
                .handler = [](const QJsonArray &) {
                    return MethodResult{true, {1234, QStringLiteral("ok")}};
                }});
    table->add({.name = QStringLiteral("ForgetsOut"),
                .outs = {Type::Int64, Type::String},
                .result = Type::Boolean,
                .handler = [](const QJsonArray &) { return MethodResult{true, {1234}}; }});
    table->add({.name = QStringLiteral("Nothing"),
                .result = Type::None,
                .handler = [](const QJsonArray &) { return MethodResult{}; }});
}
