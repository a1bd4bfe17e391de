/*
 * Replaces every dotless ı with i, then trims surrounding whitespace.
 */
#include "customers/HarfDuzelt.h"

namespace customers {

QString HarfDuzelt(const QString &aranan)
{
    QString duzeltilmis = aranan;
    duzeltilmis.replace(u'ı', u'i');
    return duzeltilmis.trimmed();
}

} // namespace customers
