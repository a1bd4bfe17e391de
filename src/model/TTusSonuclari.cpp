/*
 * Implements copying and the field description for the record of per-status order counts. One
 * record class lists each count under its own name and is shared by every instance.
 */
#include "model/TTusSonuclari.h"

#include "model/FieldTable.h"

void TTusSonuclari::Kopyala(const TTusSonuclari &source)
{
    *this = source;
}

const model::RecordClass &TTusSonuclari::staticClass()
{
    using model::field;
    using T = TTusSonuclari;
    // Built on the first call and then reused. Each entry ties a name to one member, so code that
    // works through the description reaches that count by name.
    static const model::RecordClass description = model::makeRecordClass<T>(
        "baglantiu.TTusSonuclari",
        {
            field("FAlindi", &T::FAlindi),
            field("FOnaylandi", &T::FOnaylandi),
            field("FParcaliHazirlandi", &T::FParcaliHazirlandi),
            field("FSevkEdildi", &T::FSevkEdildi),
            field("FHazirlandi", &T::FHazirlandi),
            field("FGoruldu", &T::FGoruldu),
        });
    return description;
}

const model::RecordClass &TTusSonuclari::recordClass() const
{
    return staticClass();
}
