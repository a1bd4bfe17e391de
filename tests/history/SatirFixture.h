#pragma once

#include "wire/DataPacket.h"
#include "wire/columns/OrderLines.h"

#include <QJsonObject>
#include <QVariantHash>

// Order lines in the shape the server sends them, each given by the cells it sets; the rest null.
inline QJsonObject siparisSatirlari(const QList<QVariantHash> &satirlar)
{
    const QList<wire::Column> sutunlar = wire::columns::order_lines::list();
    wire::PacketWriter writer(sutunlar);
    for (const QVariantHash &satir : satirlar) {
        QVariantList hucreler;
        for (const wire::Column &sutun : sutunlar)
            hucreler.append(satir.value(sutun.name));
        writer.addRow(hucreler);
    }
    return writer.toJson();
}
