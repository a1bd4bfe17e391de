/*
 * Turns member pointers into Field entries whose lambdas read, write and copy those members
 * through a plain Record reference, then bundles them with a type name and a factory into a
 * RecordClass. RecordJson works only through these lambdas. Each cast inside them from Record to T
 * holds only for a record of the class the field was built for.
 */
#pragma once

// Builds a record class description from member pointers; only the record classes' own .cpp files
// include it, since only they may name their private fields.

#include "model/RecordClass.h"

#include <initializer_list>
#include <type_traits>

namespace model {

// Picks the FieldKind from the member type at compile time; any type other than QString, int,
// double or bool stops the build.
template <class M>
constexpr FieldKind scalarKind()
{
    if constexpr (std::is_same_v<M, QString>)
        return FieldKind::String;
    else if constexpr (std::is_same_v<M, int>)
        return FieldKind::Integer;
    else if constexpr (std::is_same_v<M, double>)
        return FieldKind::Double;
    else {
        static_assert(std::is_same_v<M, bool>, "a record field is a string, int, double or bool");
        return FieldKind::Boolean;
    }
}

template <class T, class M>
Field field(const char *name, M T::*member)
{
    Field field;
    field.name = QLatin1String(name);
    field.kind = scalarKind<M>();
    field.copy = [member](Record &target, const Record &source) {
        static_cast<T &>(target).*member = static_cast<const T &>(source).*member;
    };
    field.read = [member](const Record &record) {
        return QJsonValue(static_cast<const T &>(record).*member);
    };
    // An int member only reaches this lambda after RecordJson has checked for a whole 32-bit
    // number, so 42.0 is cast to exactly 42.
    field.write = [member](Record &record, const QJsonValue &value) {
        M &slot = static_cast<T &>(record).*member;
        if constexpr (std::is_same_v<M, QString>)
            slot = value.toString();
        else if constexpr (std::is_same_v<M, bool>)
            slot = value.toBool();
        else
            slot = static_cast<M>(value.toDouble());
    };
    return field;
}

template <class T, class E>
Field field(const char *name, std::vector<std::unique_ptr<E>> T::*member)
{
    Field field;
    field.name = QLatin1String(name);
    field.kind = FieldKind::RecordArray;
    // Deep copy: each element is rebuilt through E's copy constructor, so target and source share
    // no element.
    field.copy = [member](Record &target, const Record &source) {
        std::vector<std::unique_ptr<E>> copies;
        for (const auto &item : static_cast<const T &>(source).*member)
            copies.push_back(std::make_unique<E>(*item));
        static_cast<T &>(target).*member = std::move(copies);
    };
    field.element = &E::staticClass;
    field.items = [member](const Record &record) {
        std::vector<const Record *> items;
        for (const auto &item : static_cast<const T &>(record).*member)
            items.push_back(item.get());
        return items;
    };
    field.append = [member](Record &record, std::unique_ptr<Record> item) {
        // The reader creates elements through E's own class description, so the cast holds.
        (static_cast<T &>(record).*member).emplace_back(static_cast<E *>(item.release()));
    };
    return field;
}

template <class T>
RecordClass makeRecordClass(const char *typeName, std::initializer_list<Field> fields)
{
    // create default-constructs T, so a new record starts with the values of its member
    // initializers.
    return RecordClass{QLatin1String(typeName), [] { return std::make_unique<T>(); }, fields};
}

} // namespace model
