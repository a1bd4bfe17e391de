#pragma once

#include "model/Record.h"

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>

#include <memory>

namespace model {

// The JSON object form of a record: {"type": qualified class name, "id": number of the object within
// the message, "fields": {one member per field, in declaration order}}. An object met a second time in
// the same message is written as {"type", "ref": id of its first appearance}.
//
// QJsonObject keeps its members sorted by name, so the object toJson returns has the right members
// but not their order; toJsonText writes the same message with "type", "id", "fields" and the fields
// in order. Both throw std::runtime_error for a Double that JSON cannot carry (NaN, infinity).
QJsonObject toJson(const Record &record);
QByteArray toJsonText(const Record &record);

// Builds a record of class `expected` (or a copy of the earlier object a "ref" names); nullptr for
// JSON null. A field missing from "fields" keeps its default and a field the class lacks is ignored.
// Throws std::runtime_error for a value that is not an object, an unknown "type" or one of another
// class, a field of the wrong JSON kind and a "ref" to no earlier object.
std::unique_ptr<Record> recordFromJson(const QJsonValue &value, const RecordClass &expected);

template <class T>
std::unique_ptr<T> fromJson(const QJsonValue &value)
{
    return std::unique_ptr<T>(static_cast<T *>(recordFromJson(value, T::staticClass()).release()));
}

} // namespace model
