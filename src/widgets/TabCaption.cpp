/*
 * Reads and builds "N=Title" tab captions.
 */
#include "widgets/TabCaption.h"

using namespace Qt::StringLiterals;

TSonuc BaslikCoz(const QString &caption)
{
    TSonuc result{0, caption};
    const qsizetype equals = caption.indexOf(u'=');
    if (equals < 0)
        return result;
    bool ok = false;
    const int count = caption.left(equals).trimmed().toInt(&ok);
    if (!ok)
        return result;
    result.sayi = count;
    // " 3=Sales" gives count 3 and title "Sales"; the title is cut to 100 characters.
    result.baslik = caption.mid(equals + 1, 100);
    return result;
}

QString SayiliBaslik(int sayi, const QString &baslik)
{
    return QString::number(sayi) + u'=' + baslik;
}
