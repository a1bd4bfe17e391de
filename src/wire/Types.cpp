/*
 * Gives each declared parameter type a readable name, and checks whether a received JSON value is
 * acceptable for a type. Number types require a finite whole value within their range.
 */
#include "wire/Types.h"

#include <cmath>
#include <limits>

namespace wire {

QString typeName(Type type)
{
    switch (type) {
    case Type::None: return QStringLiteral("none");
    case Type::Integer: return QStringLiteral("Integer");
    case Type::Int64: return QStringLiteral("Int64");
    case Type::Double: return QStringLiteral("Double");
    case Type::String: return QStringLiteral("string");
    case Type::Boolean: return QStringLiteral("Boolean");
    case Type::Record: return QStringLiteral("object");
    case Type::DataPacket: return QStringLiteral("data packet");
    case Type::Reader: return QStringLiteral("reader");
    case Type::Stream: return QStringLiteral("stream");
    }
    return {};
}

namespace {
// Fractions, NaN, infinities and non-numbers all fail: for Integer, 3.5 and 2147483648 are both
// rejected.
bool isWhole(const QJsonValue &value, double low, double high)
{
    if (!value.isDouble())
        return false;
    const double d = value.toDouble();
    return std::isfinite(d) && d == std::trunc(d) && d >= low && d <= high;
}
} // namespace

bool fitsType(Type type, const QJsonValue &value)
{
    switch (type) {
    case Type::Integer:
        return isWhole(value, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
    case Type::Int64:
        // Doubles carry 53 bits exactly; sizes never come near that.
        return isWhole(value, -9007199254740992.0, 9007199254740992.0);
    case Type::Double:
        return value.isDouble() && std::isfinite(value.toDouble());
    case Type::String:
        return value.isString();
    case Type::Boolean:
        return value.isBool();
    case Type::Record:
        // Only Record accepts null; a data packet or reader must be an object.
        return value.isObject() || value.isNull();
    case Type::DataPacket:
    case Type::Reader:
        return value.isObject();
    case Type::Stream:
        return value.isString();
    case Type::None:
        return value.isNull() || value.isUndefined();
    }
    // Reached only for a value outside the listed enumerators.
    return false;
}

} // namespace wire
