#pragma once

#include "model/Record.h"

#include <QJsonValue>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace model {

enum class FieldKind { String, Integer, Double, Boolean, RecordArray };

// One field of a record class. Scalar fields are read and written as JSON values; an array field
// hands out its elements and takes new ones, which it then owns.
struct Field
{
    QString name; // with its F: "FCARINO"
    FieldKind kind = FieldKind::String;
    std::function<void(Record &target, const Record &source)> copy; // arrays copy their elements

    // Scalar kinds. `write` expects a value of the field's kind (RecordJson checks it first).
    std::function<QJsonValue(const Record &)> read;
    std::function<void(Record &, const QJsonValue &)> write;

    // RecordArray only.
    const RecordClass &(*element)() = nullptr;
    std::function<std::vector<const Record *>(const Record &)> items;
    std::function<void(Record &, std::unique_ptr<Record>)> append;
};

struct RecordClass
{
    QString typeName;
    std::function<std::unique_ptr<Record>()> create; // with the defaults of the constructor
    std::vector<Field> fields;                       // in declaration order
};

// The record classes the client knows by their qualified name; nullptr for any other name.
const RecordClass *findRecordClass(const QString &typeName);

} // namespace model
