#pragma once

#include <QJsonValue>
#include <QString>

namespace wire {

// Declared type of a method's parameter or result, as a method table lists them.
enum class Type {
    None,       // result of a method without one
    Integer,    // 32-bit signed
    Int64,      // 64-bit signed (sizes of streams)
    Double,     // 64-bit float: money, quantities, rates, day numbers
    String,
    Boolean,
    Record,     // a record object in its JSON object form, or null
    DataPacket, // {"columns":[…],"rows":[…]}
    Reader,     // same form as a data packet
    Stream,     // base64 text; its size travels in an out parameter
};

QString typeName(Type type);

// True when `value` is an acceptable JSON value for a parameter of type `type`:
// Integer needs a whole number within 32 bits, Int64 a whole number, Double any number,
// String a string, Boolean true/false, Record an object or null.
bool fitsType(Type type, const QJsonValue &value);

} // namespace wire
