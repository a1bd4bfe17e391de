/*
 * Converts records to and from their JSON object form using only the lambdas of each RecordClass.
 * TextWriter walks a record and its array elements depth first, numbering each new address and
 * writing a repeated one as a ref. Reader checks each object's type against the class that the
 * caller or the enclosing array field expects, fills fields by name and keeps finished objects by
 * id for later refs. Each public call uses a fresh writer or reader, so ids never carry over
 * between messages.
 */
#include "model/RecordJson.h"

#include "model/RecordClass.h"

#include <QByteArrayList>
#include <QJsonArray>
#include <QJsonDocument>

#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <unordered_map>

using namespace Qt::StringLiterals;

namespace model {

namespace {

[[noreturn]] void fail(const QString &text)
{
    throw std::runtime_error(text.toStdString());
}

// Escapes over the UTF-8 bytes; bytes of 0x80 and above pass unchanged, so non-ASCII text stays
// raw UTF-8 inside the quotes.
QByteArray quoted(const QString &text)
{
    QByteArray out = "\"";
    for (const char c : text.toUtf8()) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20)
                out += "\\u00" + QByteArray::number(static_cast<int>(c), 16).rightJustified(2, '0');
            else
                out += c;
        }
    }
    return out + '"';
}

// Only whole numbers inside qint32 pass: 7.0 gives 7, while 7.5, 3e9 and the string "7" give
// nullopt.
std::optional<qint32> whole32(const QJsonValue &value)
{
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    if (std::trunc(number) != number || number < std::numeric_limits<qint32>::min()
        || number > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return static_cast<qint32>(number);
}

// Seventeen significant digits show the exact rejected number, so 3e9 appears as 3000000000.
QString describe(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Null: return u"null"_s;
    case QJsonValue::Bool: return u"a boolean"_s;
    case QJsonValue::Double: return u"the number "_s + QString::number(value.toDouble(), 'g', 17);
    case QJsonValue::String: return u"a string"_s;
    case QJsonValue::Array: return u"an array"_s;
    case QJsonValue::Object: return u"an object"_s;
    case QJsonValue::Undefined: break;
    }
    return u"nothing"_s;
}

QString expectedKind(FieldKind kind)
{
    switch (kind) {
    case FieldKind::String: return u"a string"_s;
    case FieldKind::Integer: return u"a 32-bit whole number"_s;
    case FieldKind::Double: return u"a number"_s;
    case FieldKind::Boolean: return u"true or false"_s;
    case FieldKind::RecordArray: break;
    }
    return u"an array of objects"_s;
}

bool fitsKind(FieldKind kind, const QJsonValue &value)
{
    switch (kind) {
    case FieldKind::String: return value.isString();
    case FieldKind::Integer: return whole32(value).has_value();
    case FieldKind::Double: return value.isDouble();
    case FieldKind::Boolean: return value.isBool();
    case FieldKind::RecordArray: break;
    }
    return value.isArray();
}

// Writes one message; numbers the objects in the order they first appear.
class TextWriter
{
public:
    // A record whose address is already in m_ids becomes {type, ref}. Otherwise it takes the next
    // id before its fields are written, so a holder with two elements is numbered 1 and its
    // elements 2 and 3.
    QByteArray object(const Record &record)
    {
        const RecordClass &recordClass = record.recordClass();
        const QByteArray type = "{\"type\":" + quoted(recordClass.typeName);
        if (const auto seen = m_ids.find(&record); seen != m_ids.end())
            return type + ",\"ref\":" + QByteArray::number(seen->second) + '}';
        const int id = m_nextId++;
        m_ids.emplace(&record, id);
        QByteArrayList fields;
        for (const Field &field : recordClass.fields)
            fields.append(quoted(field.name) + ':' + value(record, field));
        return type + ",\"id\":" + QByteArray::number(id) + ",\"fields\":{" + fields.join(',') + "}}";
    }

private:
    QByteArray value(const Record &record, const Field &field)
    {
        if (field.kind == FieldKind::RecordArray) {
            QByteArrayList items;
            for (const Record *item : field.items(record))
                items.append(object(*item));
            return '[' + items.join(',') + ']';
        }
        const QJsonValue value = field.read(record);
        switch (field.kind) {
        case FieldKind::String: return quoted(value.toString());
        case FieldKind::Boolean: return value.toBool() ? "true" : "false";
        case FieldKind::Integer: return QByteArray::number(value.toInteger());
        case FieldKind::Double:
        case FieldKind::RecordArray: break;
        }
        // Uses the shortest text that reads back to the same value, so 0.1 is written as 0.1; NaN
        // and infinity abort the message rather than produce invalid JSON.
        const double number = value.toDouble();
        if (!std::isfinite(number))
            fail(u"field %1 of %2 holds %3, which JSON cannot carry"_s.arg(
                field.name, record.typeName(), QString::number(number)));
        return QByteArray::number(number, 'g', QLocale::FloatingPointShortest);
    }

    // Keyed by address, so identity rather than equal contents decides when a ref is written.
    std::unordered_map<const Record *, int> m_ids;
    int m_nextId = 1;
};

// Reads one message. Only finished objects can be named by a later "ref", so a reference cannot
// make a record contain itself.
class Reader
{
public:
    // The type is checked even on an object that only carries a ref, and classes are compared by
    // description pointer, not by name.
    std::unique_ptr<Record> object(const QJsonValue &value, const RecordClass &expected)
    {
        if (!value.isObject())
            fail(u"a %1 must be a JSON object, got %2"_s.arg(expected.typeName, describe(value)));
        const QJsonObject object = value.toObject();
        const QJsonValue type = object.value("type"_L1);
        if (!type.isString())
            fail(u"a %1 arrived without its \"type\""_s.arg(expected.typeName));
        const RecordClass *recordClass = findRecordClass(type.toString());
        if (!recordClass)
            fail(u"unknown record type \"%1\" where a %2 was expected"_s.arg(type.toString(), expected.typeName));
        if (recordClass != &expected)
            fail(u"expected a %1, got a %2"_s.arg(expected.typeName, recordClass->typeName));
        // A ref wins: any fields and id on the same object are not read.
        if (object.contains("ref"_L1))
            return copyOfEarlier(object.value("ref"_L1), expected);

        // The id is remembered only after the fields are read, so while an object's elements are
        // being read its own id is not yet known.
        auto record = expected.create();
        readFields(*record, object.value("fields"_L1));
        remember(object.value("id"_L1), *record);
        return record;
    }

private:
    // Iterating the class's field list, not the JSON members, is what skips unknown members and
    // leaves missing ones at their defaults.
    void readFields(Record &record, const QJsonValue &fields)
    {
        if (fields.isUndefined())
            return;
        if (!fields.isObject())
            fail(u"\"fields\" of a %1 must be an object, got %2"_s.arg(record.typeName(), describe(fields)));
        const QJsonObject values = fields.toObject();
        for (const Field &field : record.recordClass().fields) {
            const QJsonValue value = values.value(field.name);
            if (!value.isUndefined())
                readField(record, field, value);
        }
    }

    void readField(Record &record, const Field &field, const QJsonValue &value)
    {
        // An empty dynamic array may arrive as null.
        if (field.kind == FieldKind::RecordArray && value.isNull())
            return;
        // The kind check comes before write, so the write lambdas only see values of their kind;
        // "FCARINO": 12.5 stops here.
        if (!fitsKind(field.kind, value))
            fail(u"field %1 of %2 needs %3, got %4"_s.arg(field.name, record.typeName(),
                                                          expectedKind(field.kind), describe(value)));
        if (field.kind != FieldKind::RecordArray) {
            field.write(record, value);
            return;
        }
        // Elements are read with the field's element class as the expected class and appended in
        // array order.
        for (const QJsonValue &item : value.toArray())
            field.append(record, object(item, field.element()));
    }

    void remember(const QJsonValue &id, const Record &record)
    {
        if (id.isUndefined())
            return;
        const auto number = whole32(id);
        if (!number)
            fail(u"the \"id\" of a %1 must be a whole number, got %2"_s.arg(record.typeName(), describe(id)));
        // A duplicate id is rejected rather than overwriting the earlier entry.
        if (!m_seen.emplace(*number, &record).second)
            fail(u"id %1 appears twice in one message"_s.arg(*number));
    }

    // A ref yields a fresh record copied field by field from the earlier one, so array elements
    // are duplicated rather than shared.
    std::unique_ptr<Record> copyOfEarlier(const QJsonValue &ref, const RecordClass &recordClass)
    {
        const auto id = whole32(ref);
        if (!id)
            fail(u"the \"ref\" of a %1 must be a whole number, got %2"_s.arg(recordClass.typeName, describe(ref)));
        const auto earlier = m_seen.find(*id);
        if (earlier == m_seen.end())
            fail(u"ref %1 names no earlier object of this message"_s.arg(*id));
        if (&earlier->second->recordClass() != &recordClass)
            fail(u"ref %1 names a %2, not a %3"_s.arg(QString::number(*id), earlier->second->typeName(),
                                                     recordClass.typeName));
        // The records own what they hold, so a repeated object becomes a copy of its first appearance.
        auto copy = recordClass.create();
        for (const Field &field : recordClass.fields)
            field.copy(*copy, *earlier->second);
        return copy;
    }

    // Raw pointers to records read earlier in this message; the records themselves are owned by
    // their unique_ptrs.
    std::map<qint32, const Record *> m_seen;
};

} // namespace

QByteArray toJsonText(const Record &record)
{
    return TextWriter().object(record);
}

QJsonObject toJson(const Record &record)
{
    // Parsing the written text back means toJson has the same content as toJsonText and the same
    // NaN check.
    return QJsonDocument::fromJson(toJsonText(record)).object();
}

std::unique_ptr<Record> recordFromJson(const QJsonValue &value, const RecordClass &expected)
{
    if (value.isNull())
        return nullptr;
    return Reader().object(value, expected);
}

} // namespace model
