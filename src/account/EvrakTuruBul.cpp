/*
 * Maps a statement line's kind text to the document it opens; the exact collection names are
 * checked before the substring test.
 */
#include "account/EvrakTuruBul.h"

EvrakTuru EvrakTuruBul(const QString &turadi)
{
    if (turadi == u"Tediye" || turadi == u"Tahsilat")
        return TahsilatEvraki;
    if (turadi.contains(u"Fatura", Qt::CaseSensitive))
        return FaturaEvraki;
    return BilinmeyenEvrak;
}
