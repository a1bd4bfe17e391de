/*
 * Reads the qualified name from the class description the subclass returns.
 */
#include "model/Record.h"

#include "model/RecordClass.h"

namespace model {

QString Record::typeName() const
{
    return recordClass().typeName;
}

} // namespace model
