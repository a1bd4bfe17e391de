#pragma once

#include "model/RecordClass.h"

#include <QJsonValue>

using namespace Qt::StringLiterals;

// A value for field number `index` unlike any default and any other field's value, so that a field
// that is lost, swapped or shares its storage with another shows.
inline QJsonValue sampleValue(const model::Field &field, int index, int seed = 0)
{
    const int n = (index + 1) * 10 + seed;
    switch (field.kind) {
    case model::FieldKind::String:
        return QString(field.name + u" \"ç\\ğ\n\u0001İ "_s + QString::number(n));
    case model::FieldKind::Integer: return index % 2 ? -n : n + 1000;
    case model::FieldKind::Double: return n + 0.1;
    case model::FieldKind::Boolean: return true;
    case model::FieldKind::RecordArray: break;
    }
    return QJsonValue();
}

// Fills every field with its sample value; an array gets two sample elements.
inline void fillSample(model::Record &record, int seed = 0)
{
    const auto &fields = record.recordClass().fields;
    for (int i = 0; i < int(fields.size()); ++i) {
        const model::Field &field = fields[i];
        if (field.kind != model::FieldKind::RecordArray) {
            field.write(record, sampleValue(field, i, seed));
            continue;
        }
        for (int element = 1; element <= 2; ++element) {
            auto item = field.element().create();
            fillSample(*item, seed + element);
            field.append(record, std::move(item));
        }
    }
}
