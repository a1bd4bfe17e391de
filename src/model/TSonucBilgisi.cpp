/*
 * Gives TSonucBilgisi a whole-object copy and its JSON description, built once on the first
 * staticClass call.
 */
#include "model/TSonucBilgisi.h"

#include "model/FieldTable.h"

// Copy assignment takes every field, the int and bool fields included, so the result matches
// source exactly.
void TSonucBilgisi::Kopyala(const TSonucBilgisi &source)
{
    *this = source;
}

const model::RecordClass &TSonucBilgisi::staticClass()
{
    using model::field;
    using T = TSonucBilgisi;
    // FSirano, FSaticiNo, FCARINO, FAKTIF, FMusteriTipi and FVersion accept only whole 32-bit
    // numbers, FVarmi accepts only true or false, and the rest accept only strings, so a JSON 1 in
    // FVarmi is rejected.
    static const model::RecordClass description = model::makeRecordClass<T>(
        "baglantiu.TSonucBilgisi",
        {
            field("FBILGISAYARID", &T::FBILGISAYARID),
            field("FSaticiMail", &T::FSaticiMail),
            field("FSirano", &T::FSirano),
            field("FCariAdi", &T::FCariAdi),
            field("FSIFRE", &T::FSIFRE),
            field("FSaticiNo", &T::FSaticiNo),
            field("FCARINO", &T::FCARINO),
            field("FAKTIF", &T::FAKTIF),
            field("FKullanicimail", &T::FKullanicimail),
            field("FADI", &T::FADI),
            field("FSaticiTelefon", &T::FSaticiTelefon),
            field("Fcarikod", &T::Fcarikod),
            field("FVarmi", &T::FVarmi),
            field("FSaticiAdi", &T::FSaticiAdi),
            field("FBilgiSayarAdi", &T::FBilgiSayarAdi),
            field("FDisip", &T::FDisip),
            field("FIcip", &T::FIcip),
            field("FBilgisayarKullanici", &T::FBilgisayarKullanici),
            field("FMusteriTipi", &T::FMusteriTipi),
            field("FVersion", &T::FVersion),
        });
    return description;
}

const model::RecordClass &TSonucBilgisi::recordClass() const
{
    return staticClass();
}
