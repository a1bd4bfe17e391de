/*
 * Gives TMobilCariBilgisi a whole-object copy and its JSON description, which is built once on the
 * first staticClass call and returned again by recordClass.
 */
#include "model/TMobilCariBilgisi.h"

#include "model/FieldTable.h"

// Plain copy assignment: every member, including the three doubles and FCARINO, is taken from
// source, and all members are value types, so the two records stay independent.
void TMobilCariBilgisi::Kopyala(const TMobilCariBilgisi &source)
{
    *this = source;
}

const model::RecordClass &TMobilCariBilgisi::staticClass()
{
    using model::field;
    using T = TMobilCariBilgisi;
    // Entry names are the JSON member names, matched exactly when reading, and their order is the
    // order written. FTLBORC, FTLALACAK and FTLBAKIYE accept any number, while FCARINO accepts
    // only a whole 32-bit one, so 12.5 there is rejected.
    static const model::RecordClass description = model::makeRecordClass<T>(
        "mobilstokunit.TMobilCariBilgisi",
        {
            field("FBILGISAYARID", &T::FBILGISAYARID),
            field("FSEHIR", &T::FSEHIR),
            field("FFAX1", &T::FFAX1),
            field("FSATICIMAIL", &T::FSATICIMAIL),
            field("FSATICIADI", &T::FSATICIADI),
            field("FCARIADI", &T::FCARIADI),
            field("FEMAIL", &T::FEMAIL),
            field("FVERGIDAIRESI", &T::FVERGIDAIRESI),
            field("FYETKILI", &T::FYETKILI),
            field("FAltGrup", &T::FAltGrup),
            field("FTEL2", &T::FTEL2),
            field("FSIFRE", &T::FSIFRE),
            field("FGSM", &T::FGSM),
            field("FTEL1", &T::FTEL1),
            field("FADRES2", &T::FADRES2),
            field("FTLBORC", &T::FTLBORC),
            field("FTLALACAK", &T::FTLALACAK),
            field("FADRES1", &T::FADRES1),
            field("FULKE", &T::FULKE),
            field("FAnaGrup", &T::FAnaGrup),
            field("FCARINO", &T::FCARINO),
            field("FTLBAKIYE", &T::FTLBAKIYE),
            field("FVERGINO", &T::FVERGINO),
            field("FMAIL", &T::FMAIL),
            field("FOzelKod", &T::FOzelKod),
            field("FKULLANICIADI", &T::FKULLANICIADI),
            field("FSATICITELEFON", &T::FSATICITELEFON),
            field("FCARIKOD", &T::FCARIKOD),
            field("FFAX2", &T::FFAX2),
            field("FILCE", &T::FILCE),
        });
    return description;
}

const model::RecordClass &TMobilCariBilgisi::recordClass() const
{
    return staticClass();
}
