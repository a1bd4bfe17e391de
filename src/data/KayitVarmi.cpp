/*
 * Checks whether a dataset is open with at least one record, and whether some record has SEC = 1;
 * the second check finds it by moving the cursor from the first record onward.
 */
#include "data/KayitVarmi.h"

#include "data/DataSet.h"

namespace data {

bool KayitVarmi(const DataSet &dataSet)
{
    return dataSet.isActive() && dataSet.recordCount() > 0;
}

bool SeciliVarmi(DataSet &dataSet)
{
    if (!KayitVarmi(dataSet))
        return false;
    const QString sec = QStringLiteral("SEC");
    for (dataSet.first(); !dataSet.eof(); dataSet.next()) {
        const QVariant value = dataSet.value(sec);
        if (value.isValid() && value.toDouble() == 1)
            return true;
    }
    return false;
}

} // namespace data
