/*
 * Reads one balance line by row index into a plain struct, looking up each column by name so that
 * the struct does not depend on column order.
 */
#include "history/BakiyeSatiri.h"

#include "data/DataSet.h"
#include "wire/columns/OrderLines.h"

namespace history {

std::optional<BakiyeSatiri> bakiyeSatiri(const data::DataSet &d, int row)
{
    // The row is checked against recordCount, so value() is asked only for rows that exist.
    if (row < 0 || row >= d.recordCount())
        return std::nullopt;
    // A field missing from the dataset gives an invalid QVariant, which reads as 0 or as an empty
    // string.
    auto hucre = [&](QLatin1StringView name) {
        const data::Field *f = d.fieldByName(name);
        return f ? d.value(row, f->index()) : QVariant();
    };
    namespace c = wire::columns::order_lines;
    BakiyeSatiri s;
    s.stokno = hucre(c::STOK_STOKNO).toInt();
    s.sepetSirano = hucre(c::SIRANO).toInt();
    s.siparisSirano = hucre(c::STOKHAR_NO).toInt();
    s.idno = hucre(c::IDNO).toInt();
    s.miktar = hucre(c::MIKTAR).toDouble();
    s.kalan = hucre(c::KALAN).toDouble();
    s.teslimEdilen = hucre(c::TESLIMEDILEN).toDouble();
    s.eldeki = hucre(c::ELDEKI).toDouble();
    s.birimFiyat = hucre(c::BIRIMFIYAT).toDouble();
    s.indirimOrani1 = hucre(c::INDIRIMORANI1).toDouble();
    s.barkod = hucre(c::BARKOD).toString();
    s.aciklama = hucre(c::ACIKLAMA).toString();
    s.finishKod = hucre(c::FINISHKOD).toString();
    s.marka = hucre(c::MARKA).toString();
    s.model = hucre(c::MODEL).toString();
    return s;
}

} // namespace history
