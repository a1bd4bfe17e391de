#pragma once

#include "appserver/rpc/Access.h"
#include "wire/JsonText.h"
#include "wire/Types.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonValue>
#include <QList>
#include <QReadWriteLock>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

namespace appserver {

// A method's result: a JSON value, or text already written for the wire (a data packet of many
// rows is written straight to text rather than built as a tree of values first).
struct ResultValue {
    ResultValue() = default;
    template <typename T>
        requires std::is_constructible_v<QJsonValue, T &&>
    ResultValue(T &&value) : json(std::forward<T>(value))
    {
    }
    ResultValue(wire::JsonText value) : text(std::move(value)) {}

    QJsonValue json;
    std::optional<wire::JsonText> text;
};

struct MethodResult {
    ResultValue value = {}; // null for a method without a result
    QJsonArray out = {};    // the out parameters in declaration order
};

// Runs on a worker thread, several at once. A std::exception becomes a -32000 answer with its
// text; a wire::RpcError keeps its own code.
using Handler = std::function<MethodResult(const QJsonArray &params)>;

struct MethodEntry {
    QString name = {}; // without the wire prefix, e.g. "SepetVer2"
    // Who may call it; the application server refuses to start with a method that declares none.
    std::optional<Access> access = {};
    QList<wire::Type> params = {};
    QList<wire::Type> outs = {};
    wire::Type result = wire::Type::None;
    Handler handler = {};
};

// The methods a server offers. Safe to use from several threads: lookups hand out a snapshot of
// the entry, so replacing a handler never disturbs a call already under way.
class MethodTable
{
public:
    // Throws std::invalid_argument for a name already present or an entry without a handler.
    void add(MethodEntry entry);
    // nullptr when there is no such method.
    std::shared_ptr<const MethodEntry> find(const QString &name) const;
    // Throws std::invalid_argument for an unknown name or an empty handler.
    void replaceHandler(const QString &name, Handler handler);
    QStringList names() const;

private:
    mutable QReadWriteLock m_lock;
    QHash<QString, std::shared_ptr<const MethodEntry>> m_methods;
};

} // namespace appserver
