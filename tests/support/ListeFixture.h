#pragma once

#include "appserver/store/Stock.h"
#include "data/DataSet.h"
#include "server/Connection.h"
#include "server/TServerMethods1Client.h"
#include "wire/columns/Sepet.h"

#include <QDebug>
#include <QMap>
#include <QSqlDatabase>

// Helpers of the order list tests.
namespace liste_fixture {

// Adds an item whose OEM number is DVR-2002 (written "DVR 2002") to the fixture catalogue in `db`,
// so that code names two items: fixture item 2 and 9001.
inline void ikinciDvr2002(const QSqlDatabase &db)
{
    appserver::StockItem esdeger;
    esdeger.stokno = 9001;
    esdeger.stokkodu = QStringLiteral("ESD-9001");
    esdeger.oem[0] = QStringLiteral("DVR 2002");
    esdeger.adi = QStringLiteral("Eşdeğer Yağ Filtresi");
    esdeger.listefiyat = 120;
    appserver::insertStockItems(db, {esdeger});
}

// The cart of `carino` on the server the client environment points at: quantity per item. An item
// on two lines is warned about and its quantities added, so a comparison shows the difference.
inline QMap<int, double> sepettekiler(int carino)
{
    namespace k = wire::columns::sepet;
    Connection c;
    c.open();
    TServerMethods1Client proxy(c);
    data::DataSet satirlar;
    satirlar.SetData(proxy.SepetVer2(carino));
    const int stokno = satirlar.fieldByName(QString(k::STOKNO))->index();
    const int miktar = satirlar.fieldByName(QString(k::MIKTAR))->index();
    QMap<int, double> miktarlar;
    for (int row = 0; row < satirlar.recordCount(); ++row) {
        const int s = satirlar.value(row, stokno).toInt();
        if (miktarlar.contains(s))
            qWarning() << "item" << s << "is in the cart twice";
        miktarlar[s] += satirlar.value(row, miktar).toDouble();
    }
    return miktarlar;
}

} // namespace liste_fixture
