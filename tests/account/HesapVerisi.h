#pragma once

#include "data/DataSet.h"
#include "wire/columns/Statement.h"

#include <QDate>
#include <memory>

// Statement lines as the server sends them, for tests: BAKIYE and D arrive empty.
struct EkstreSatiri {
    QVariant borc;   // invalid for an empty cell
    QVariant alacak;
    QString turadi = QStringLiteral("Satış Faturası");
    int idno = 0;
};

inline std::unique_ptr<data::DataSet> ekstre(const QList<EkstreSatiri> &satirlar)
{
    wire::PacketWriter packet(wire::columns::statement::list());
    QDate tarih(2026, 1, 1);
    int evrak = 0;
    for (const EkstreSatiri &s : satirlar) {
        packet.addRow({1001, tarih, s.turadi, QStringLiteral("EVR%1").arg(++evrak), s.borc, s.alacak,
                       QStringLiteral("TL"), QVariant(), QVariant(), s.idno, QStringLiteral("satır %1").arg(evrak)});
        tarih = tarih.addDays(1);
    }
    auto dataSet = std::make_unique<data::DataSet>();
    dataSet->copyFromReader(packet.toJson());
    return dataSet;
}

// One dataset of the given columns with one row of values, as a reader delivers it.
inline std::unique_ptr<data::DataSet> tekSatir(const QList<wire::Column> &columns, const QVariantList &cells)
{
    wire::PacketWriter packet(columns);
    if (!cells.isEmpty())
        packet.addRow(cells);
    auto dataSet = std::make_unique<data::DataSet>();
    dataSet->copyFromReader(packet.toJson());
    return dataSet;
}
