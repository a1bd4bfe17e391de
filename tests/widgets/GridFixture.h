/*
 * Builds the shared data set for the grid tests. Six typed columns are declared to a PacketWriter,
 * seven rows are added, and the packet is serialised to JSON and loaded into a DataSet.
 * SayiBicimle is then run over the set before it is returned. The values keep footer arithmetic
 * checkable: quantities total 23.5, net amounts 1,004,374.74, and sellers repeat so the rows form
 * three groups.
 */
#pragma once

#include "data/DataSet.h"
#include "data/SayiBicimle.h"
#include "wire/DataPacket.h"

#include <QDate>
#include <memory>

using namespace Qt::StringLiterals;

// Seven order lines of three representatives, in the shape the report and cart grids show.
inline std::unique_ptr<data::DataSet> makeOrders()
{
    using wire::ColumnType;
    // Size is given only for the string columns; the numeric, integer and date columns pass 0.
    wire::PacketWriter writer({{u"SATICIADI"_s, ColumnType::String, 50},
                               {u"ADI"_s, ColumnType::String, 100},
                               {u"MIKTAR"_s, ColumnType::Float, 0},
                               {u"NETTUTAR"_s, ColumnType::Float, 0},
                               {u"DURUM"_s, ColumnType::Integer, 0},
                               {u"TARIH"_s, ColumnType::Date, 0}});
    // Each row's date is one day after the previous row's.
    const QDate day(2024, 3, 1);
    writer.addRow({u"MEHMET"_s, u"KAMPANA BALATASI"_s, 2.0, 1234.5, 1, day});
    writer.addRow({u"AYŞE"_s, u"İTİCİ MİL"_s, 1.0, 99.99, 3, day.addDays(1)});
    writer.addRow({u"MEHMET"_s, u"FAR AMPULÜ"_s, 10.0, 450.0, 0, day.addDays(2)});
    writer.addRow({u"BÜLENT"_s, u"KAYIŞ"_s, 3.0, 2500.25, 1, day.addDays(3)});
    writer.addRow({u"AYŞE"_s, u"IŞIK GRUBU"_s, 1.5, 10.0, 2, day.addDays(4)});
    writer.addRow({u"MEHMET"_s, u"KAPI KOLU"_s, 4.0, 80.0, 1, day.addDays(5)});
    // Row 6 holds the only null date and the largest amount.
    writer.addRow({u"BÜLENT"_s, u"FREN DİSKİ"_s, 2.0, 1000000.0, 5, QVariant()});
    auto dataSet = std::make_unique<data::DataSet>();
    dataSet->SetData(writer.toJson());
    data::SayiBicimle(*dataSet);
    return dataSet;
}
