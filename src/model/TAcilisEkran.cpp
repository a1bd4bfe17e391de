/*
 * Builds the TAcilisEkran description once, on the first staticClass call. Its field order is the
 * order toJsonText writes, and recordClass returns that same object.
 */
#include "model/TAcilisEkran.h"

#include "model/FieldTable.h"

const model::RecordClass &TAcilisEkran::staticClass()
{
    using model::field;
    using T = TAcilisEkran;
    static const model::RecordClass description = model::makeRecordClass<T>(
        "mobilstokunit.TAcilisEkran",
        {
            field("FSiraNo", &T::FSiraNo),
            field("FResim", &T::FResim),
            field("FBaslik", &T::FBaslik),
            field("FArama", &T::FArama),
        });
    return description;
}

const model::RecordClass &TAcilisEkran::recordClass() const
{
    return staticClass();
}
