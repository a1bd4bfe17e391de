/*
 * Describes the holder by its single array field; elements are created, read and copied as
 * TAcilisEkran through that class's own description.
 */
#include "model/TAcilisEkranlariki.h"

#include "model/FieldTable.h"

const model::RecordClass &TAcilisEkranlariki::staticClass()
{
    using model::field;
    using T = TAcilisEkranlariki;
    static const model::RecordClass description = model::makeRecordClass<T>(
        "mobilstokunit.TAcilisEkranlariki", {field("FEkranlar", &T::FEkranlar)});
    return description;
}

const model::RecordClass &TAcilisEkranlariki::recordClass() const
{
    return staticClass();
}
