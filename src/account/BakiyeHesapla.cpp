/*
 * Runs the statement's running-balance pass. It finds the four statement fields, then walks every
 * row once in order, carrying one rounded total from row to row. Each row's balance and side
 * letter are written back through an edit and post on the current record.
 */
#include "account/BakiyeHesapla.h"

#include "data/DataSet.h"
#include "data/Money.h"
#include "wire/columns/Statement.h"

namespace cols = wire::columns::statement;

namespace {

// Picks the side letter by exact comparison with 0. That is reliable here because the caller has
// already rounded the balance to cents.
QString taraf(double bakiye)
{
    if (bakiye > 0)
        return QStringLiteral("B");
    if (bakiye < 0)
        return QStringLiteral("A");
    return QString();
}

} // namespace

void BakiyeHesapla(data::DataSet &EKSTRE)
{
    const data::Field *borc = EKSTRE.fieldByName(cols::BORC);
    const data::Field *alacak = EKSTRE.fieldByName(cols::ALACAK);
    const data::Field *bakiyeAlani = EKSTRE.fieldByName(cols::BAKIYE);
    const data::Field *d = EKSTRE.fieldByName(cols::D);
    // All four fields must exist; a single missing one means nothing is written, not a partial
    // pass.
    if (!borc || !alacak || !bakiyeAlani || !d)
        return;

    // Controls stay off for the whole loop, so the bound views are not refreshed once per posted
    // row.
    EKSTRE.disableControls();
    double bakiye = 0;
    for (int row = 0; row < EKSTRE.recordCount(); ++row) {
        // setValue below names only the field, so it writes to the current record; the cursor must
        // be moved to this row first.
        EKSTRE.setRecNo(row);
        // number() reads an empty cell as 0, so one empty amount never stops the pass.
        bakiye = data::Yuvarla(bakiye + EKSTRE.number(row, borc->index()) - EKSTRE.number(row, alacak->index()));
        EKSTRE.edit();
        EKSTRE.setValue(bakiyeAlani->name(), bakiye);
        EKSTRE.setValue(d->name(), taraf(bakiye));
        EKSTRE.post();
    }
    // The pass leaves the cursor on the last row, so it is moved back to the first before the
    // views are told.
    EKSTRE.first();
    EKSTRE.enableControls();
}
