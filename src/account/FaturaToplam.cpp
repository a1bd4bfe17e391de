/*
 * Reads the invoice totals and single header values from the server's datasets. A missing field
 * yields zero or empty text rather than an error.
 */
#include "account/FaturaToplam.h"

#include "data/DataSet.h"
#include "wire/columns/InvoiceTotals.h"

namespace cols = wire::columns::invoice_totals;

namespace {

// Reads a cell by field name and falls back to 0 when the dataset has no such field.
double hucre(const data::DataSet &dataSet, int row, const QString &field)
{
    const data::Field *f = dataSet.fieldByName(field);
    return f ? dataSet.number(row, f->index()) : 0.0;
}

} // namespace

FaturaToplamlari faturaToplamlari(const data::DataSet &alt)
{
    FaturaToplamlari t;
    // At end of data there is no current row, so all five totals stay 0.
    if (alt.eof())
        return t;
    // Totals come from the cursor's current row, not row 0; the caller decides which row that is.
    const int row = alt.recNo();
    t.toplam = hucre(alt, row, cols::TOPLAM);
    t.indirim = hucre(alt, row, cols::TOPLAMINDIRIM);
    t.matrah = hucre(alt, row, cols::MATRAH);
    t.vergi = hucre(alt, row, cols::KDVTUTAR);
    t.genel = hucre(alt, row, cols::KDVDAHIL);
    return t;
}

QString ilkSatirYazisi(const data::DataSet &dataSet, const QString &field)
{
    const data::Field *f = dataSet.fieldByName(field);
    // Always row 0, whatever the cursor position.
    return f ? dataSet.displayText(0, f->index()) : QString();
}
