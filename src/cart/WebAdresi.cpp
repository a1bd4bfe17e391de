#include "cart/WebAdresi.h"

#include <QtGlobal>

namespace orders {

QString webKoku()
{
    QString root = qEnvironmentVariable("TOLVAR_WEB_ROOT");
    if (root.isEmpty())
        root = QStringLiteral("http://www.tolvarotomotiv.example");
    while (root.endsWith(u'/'))
        root.chop(1);
    return root;
}

QString resimAdresi(int stokno)
{
    return webKoku() + u"/resimgoster.ashx?id=" + QString::number(stokno);
}

} // namespace orders
