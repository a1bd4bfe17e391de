/*
 * Builds a JSON data packet of synthetic cart rows for the benchmarks. sampleColumns fixes a
 * 40-column layout of integers, large integers, floats, one currency, one BCD, strings, dates, a
 * date-time and a boolean. samplePacket fills each row's cells in that same column order from a
 * fixed-seed generator and hands them to wire::PacketWriter, then writes the packet as compact
 * JSON. The same row count therefore always yields the same bytes.
 */
#include "SamplePacket.h"

#include "wire/DataPacket.h"

#include <QDate>
#include <QDateTime>
#include <QJsonDocument>
#include <random>

using wire::Column;
using wire::ColumnType;

namespace {

// The order of columns here must match the order in which samplePacket appends each row's cells,
// since cells are matched to columns by position.
QList<Column> sampleColumns()
{
    QList<Column> columns;
    auto add = [&](const char *name, ColumnType type, int size = 0) {
        columns.append(Column{QString::fromLatin1(name), type, size});
    };
    for (const char *name : {"SIRANO", "STOKNO", "CARINO", "SEC", "DURUM", "DEPONO", "KARGOID", "TESLIMID"})
        add(name, ColumnType::Integer);
    for (const char *name : {"SIPARISNO", "BELGENO"})
        add(name, ColumnType::LargeInt);
    for (const char *name : {"MIKTAR", "BIRIMFIYAT", "TUTAR", "INDIRIMORANI1", "INDIRIMORANI2", "INDIRIMORANI3",
                             "INDIRIMORANI4", "INDIRIMTUTAR", "NETBIRIMFIYAT", "KDV", "VERGITUTARI", "NETTUTAR"})
        add(name, ColumnType::Float);
    add("KUR", ColumnType::Currency);
    add("DOVIZTUTAR", ColumnType::Bcd);
    for (const char *name : {"BARKOD", "STOKADI", "MARKA", "FINISHKOD", "MODEL", "OEMNO", "BIRIM", "DOVIZ",
                             "ACIKLAMA", "KULLANICI", "RAFNO", "GRUP"})
        add(name, ColumnType::String, 100);
    add("TARIH", ColumnType::Date);
    add("TESLIMTARIHI", ColumnType::Date);
    add("VERILISTARIHI", ColumnType::DateTime);
    add("KAMPANYALI", ColumnType::Boolean);
    return columns;
}

const QStringList Parts{QStringLiteral("Fren Balatası Ön Takım"), QStringLiteral("Yağ Filtresi"),
                        QStringLiteral("Debriyaj Seti Komple"), QStringLiteral("Amortisör Arka Sağ"),
                        QStringLiteral("Buji İridyum"), QStringLiteral("Silecek Süpürgesi 600 mm"),
                        QStringLiteral("Triger Kayışı Seti"), QStringLiteral("Far Ampulü H7 12V")};
const QStringList Brands{QStringLiteral("BOSCH"), QStringLiteral("VALEO"), QStringLiteral("MANN"),
                         QStringLiteral("SACHS"), QStringLiteral("NGK"), QStringLiteral("GATES")};

} // namespace

QByteArray samplePacket(int rows)
{
    // A fixed seed makes every call with the same row count produce identical rows, so timings
    // across runs compare like with like.
    std::mt19937 random(20240229);
    auto number = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    // Draws whole cents and divides, so prices run from 1.00 to 50000.00. For example, a draw of
    // 12345 gives 123.45.
    auto price = [&] { return number(100, 5000000) / 100.0; };
    // Nulls a value when the draw from 0 to 19 is 0, so about one cell in twenty of each such
    // column is null.
    auto maybe = [&](const QVariant &value) { return number(0, 19) == 0 ? QVariant() : value; };
    auto code = [&](const char *prefix) -> QString { return QString::fromLatin1(prefix) + QString::number(number(10000, 999999)); };
    const QDate day0(2023, 1, 1);

    const QList<Column> columns = sampleColumns();
    wire::PacketWriter writer(columns);
    for (int row = 0; row < rows; ++row) {
        QVariantList cells;
        // SIRANO is row + 1, so row numbers start at 1.
        cells << row + 1 << number(1, 250000) << number(1000, 9999) << number(0, 1) << number(0, 4) << number(1, 9)
              << maybe(number(1, 40)) << maybe(number(1, 12));
        // SIPARISNO is 2024000000 plus the row index, so it is distinct on every row.
        cells << qint64(2024000000LL + row) << maybe(qint64(number(1, 2000000000)));
        const double quantity = number(1, 40);
        const double unit = price();
        // Derived amounts follow from quantity and unit price. With quantity 3 and unit 10.00,
        // TUTAR is 30, INDIRIMTUTAR is 3, NETBIRIMFIYAT is 9, VERGITUTARI is 5.4 and NETTUTAR is
        // 27.
        cells << quantity << unit << quantity * unit << double(number(0, 40)) << double(number(0, 10)) << maybe(0.0)
              << maybe(0.0) << quantity * unit * 0.1 << unit * 0.9 << 20.0 << quantity * unit * 0.18 << quantity * unit * 0.9;
        cells << 32.45 << maybe(price());
        // The barcode is 8690000000000 plus up to 99999999, which always gives 13 digits.
        cells << QString::number(8690000000000LL + number(0, 99999999)) << Parts[number(0, int(Parts.size()) - 1)]
              << Brands[number(0, int(Brands.size()) - 1)] << code("FK") << maybe(code("MDL-")) << code("OE")
              << QStringLiteral("ADET") << QStringLiteral("TL") << maybe(QStringLiteral("Acil sevk")) << code("USR")
              << code("R") << QStringLiteral("Fren");
        // Dates are day offsets from day0. KAMPANYALI is true when a draw from 0 to 3 is 0, about
        // one row in four.
        cells << day0.addDays(number(0, 500)) << maybe(day0.addDays(number(0, 600)))
              << QDateTime(day0.addDays(number(0, 500)), QTime(number(8, 18), number(0, 59), number(0, 59), number(0, 999)))
              << (number(0, 3) == 0);
        writer.addRow(cells);
    }
    return QJsonDocument(writer.toJson()).toJson(QJsonDocument::Compact);
}
