/*
 * Declares a record of six integer counts, one per order status, with a getter and setter for
 * each. It joins the model's record-class mechanism so the counts can be reached by name through
 * staticClass() or, from a model::Record, through recordClass().
 */
#pragma once

#include "model/Record.h"

// Order counts per status, shown on customer selection's status buttons.
class TTusSonuclari final : public model::Record
{
public:
    // Every count starts at zero.
    TTusSonuclari() = default;

    // Takes every count from source by member-wise assignment.
    void Kopyala(const TTusSonuclari &source);

    static const model::RecordClass &staticClass();
    // Gives the same shared description as staticClass(), so code holding only a model::Record
    // still reaches this type's fields.
    const model::RecordClass &recordClass() const override;

    int Alindi() const { return FAlindi; }
    int Onaylandi() const { return FOnaylandi; }
    int ParcaliHazirlandi() const { return FParcaliHazirlandi; }
    int SevkEdildi() const { return FSevkEdildi; }
    int Hazirlandi() const { return FHazirlandi; }
    int Goruldu() const { return FGoruldu; }

    void setAlindi(int value) { FAlindi = value; }
    void setOnaylandi(int value) { FOnaylandi = value; }
    void setParcaliHazirlandi(int value) { FParcaliHazirlandi = value; }
    void setSevkEdildi(int value) { FSevkEdildi = value; }
    void setHazirlandi(int value) { FHazirlandi = value; }
    void setGoruldu(int value) { FGoruldu = value; }

private:
    int FAlindi = 0;
    int FOnaylandi = 0;
    int FParcaliHazirlandi = 0;
    int FSevkEdildi = 0;
    int FHazirlandi = 0;
    int FGoruldu = 0;
};
