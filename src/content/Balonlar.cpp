/*
 * Turns one balloon row into five tab captions, reading its columns by position.
 */
#include "content/Balonlar.h"

#include "data/DataSet.h"

QString kisaGenelSayi(double value)
{
    // The 'g' format with 15 significant digits drops trailing zeros: 3.0 gives "3" and 2.5 gives
    // "2.5".
    return QString::number(value, 'g', 15);
}

QList<BalonBasligi> balonBasliklari(const data::DataSet &balonlar, int row)
{
    // Read by position: the tabs' order is what the row means.
    auto tam = [&](int column) { return QString::number(qRound64(balonlar.number(row, column))); };
    return {
        {QStringLiteral("ssepet"), tam(0) + u"=Sepet"},
        {QStringLiteral("syeniler"), tam(1) + u"=Yeni Stoklar"},
        {QStringLiteral("skampanyali"), tam(2) + u"=Kampanyalı"},
        {QStringLiteral("sTabSheetduyuru"), tam(3) + u"=Duyurular"},
        {QStringLiteral("sTabbakiyeler"), kisaGenelSayi(balonlar.number(row, 4)) + u"=Bakiyeler"},
    };
}
