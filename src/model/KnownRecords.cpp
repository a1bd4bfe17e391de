/*
 * Finds a record class by exact name among the six listed and returns its own description pointer.
 * Reader compares that pointer with the expected class, so a class missing from this list cannot
 * be read.
 */
#include "model/RecordClass.h"
#include "model/TAcilisEkran.h"
#include "model/TAcilisEkranlariki.h"
#include "model/TMobilCariBilgisi.h"
#include "model/TSiparisDipAyrinti.h"
#include "model/TSonucBilgisi.h"
#include "model/TTusSonuclari.h"

namespace model {

const RecordClass *findRecordClass(const QString &typeName)
{
    for (const RecordClass *known :
         {&TSonucBilgisi::staticClass(), &TSiparisDipAyrinti::staticClass(),
          &TTusSonuclari::staticClass(), &TMobilCariBilgisi::staticClass(),
          &TAcilisEkran::staticClass(), &TAcilisEkranlariki::staticClass()}) {
        if (known->typeName == typeName)
            return known;
    }
    return nullptr;
}

} // namespace model
