/*
 * Turns a customer type into flags plus a flat list of per-grid column rules. kolonKurallari
 * filters that list down to one grid and keeps its order. kolonKurallariniUygula writes each
 * rule's visibility and offered state onto a DataGrid. The rules are only data until applied, so a
 * grid built later can still take them.
 */
#include "mainwindow/RolGorunumu.h"

#include "widgets/DataGrid.h"

namespace rol {
namespace {

// Adds one visible and offered rule for the same field in each listed grid.
void goster(RolGorunumu &r, const QList<QString> &grids, const QString &field)
{
    for (const QString &grid : grids)
        r.kolonlar.append({grid, field, true, true});
}

// The column is hidden and also withdrawn from the grid's column customisation.
void gizle(RolGorunumu &r, const QString &grid, const QString &field)
{
    r.kolonlar.append({grid, field, false, false});
}

} // namespace

RolGorunumu rolGorunumu(int musteriTipi)
{
    RolGorunumu r;
    switch (musteriTipi) {
    case 1:
    case 2:
        r.baskaCariSec = true;
        r.raporlar = true;
        // Example: type 1 yields 4+3+3 = 10 rules. The Sepet grid gets only the KALAN rule.
        goster(r, {Stok, Yeniler, Kampanyali, Sepet}, QStringLiteral("KALAN"));
        goster(r, {Stok, Yeniler, Kampanyali}, QStringLiteral("ALINANSIPARIS"));
        goster(r, {Stok, Yeniler, Kampanyali}, QStringLiteral("VERILENSIPARIS"));
        break;
    case 3:
        gizle(r, Sepet, QStringLiteral("DURUM"));
        break;
    // Type 4 hides the Kampanyalı tab and the KAMPFIYAT and K columns of Stok and Yeniler. The
    // Kampanyali grid gets no rule.
    case 4:
        r.kampanyaSekmesi = false;
        gizle(r, Stok, QStringLiteral("KAMPFIYAT"));
        gizle(r, Stok, QStringLiteral("K"));
        gizle(r, Yeniler, QStringLiteral("K"));
        gizle(r, Yeniler, QStringLiteral("KAMPFIYAT"));
        break;
    default:
        break;
    }
    return r;
}

QList<KolonKurali> kolonKurallari(const RolGorunumu &rol, const QString &grid)
{
    QList<KolonKurali> result;
    for (const KolonKurali &k : rol.kolonlar) {
        // The match is exact and case-sensitive, so "stok" and "STOK" are different grids.
        if (k.grid == grid)
            result.append(k);
    }
    return result;
}

void kolonKurallariniUygula(DataGrid &grid, const QList<KolonKurali> &kurallar)
{
    for (const KolonKurali &k : kurallar) {
        // A negative columnOf means the grid has no such column.
        if (grid.columnOf(k.field) < 0)
            continue;
        grid.setColumnVisible(k.field, k.visible);
        grid.setColumnOffered(k.field, k.offered);
    }
}

} // namespace rol
