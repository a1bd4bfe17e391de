/*
 * Gives TSiparisDipAyrinti a whole-object copy and a JSON description of its string fields, built
 * once and shared by staticClass and recordClass.
 */
#include "model/TSiparisDipAyrinti.h"

#include "model/FieldTable.h"

void TSiparisDipAyrinti::Kopyala(const TSiparisDipAyrinti &source)
{
    *this = source;
}

const model::RecordClass &TSiparisDipAyrinti::staticClass()
{
    using model::field;
    using T = TSiparisDipAyrinti;
    // All entries are strings, so each member must arrive as a JSON string; a number or null there
    // makes reading throw.
    static const model::RecordClass description = model::makeRecordClass<T>(
        "baglantiu.TSiparisDipAyrinti",
        {
            field("FSizinMesaj", &T::FSizinMesaj),
            field("FDurumu", &T::FDurumu),
            field("FVeren", &T::FVeren),
            field("FKargo", &T::FKargo),
            field("FBizimMesaj", &T::FBizimMesaj),
            field("FTeslimCinsi", &T::FTeslimCinsi),
            field("FKargoCinsi", &T::FKargoCinsi),
            field("FSaticiNotu", &T::FSaticiNotu),
        });
    return description;
}

const model::RecordClass &TSiparisDipAyrinti::recordClass() const
{
    return staticClass();
}
