/*
 * Builds the customer grid's column list and applies it along with the grid's other settings.
 * cariSutunlari creates every column through alanSutunu, so each caption equals its field name,
 * and then right-aligns the two numeric columns. cariGridiKur sets the line colour, the columns,
 * incremental search, column customisation and a footer count.
 */
#include "customers/CariSutunlari.h"

#include "customers/AlanSutunu.h"
#include "widgets/DataGrid.h"
#include "wire/columns/Customers.h"

namespace customers {

namespace cols = wire::columns::customers;

QList<GridColumn> cariSutunlari()
{
    constexpr bool shown = true;
    constexpr bool hidden = false;
    // This order is the grid's initial column order. Hidden columns can be brought back through
    // the customisation that cariGridiKur turns on.
    QList<GridColumn> list{
        alanSutunu(cols::CARINO, 84, hidden),        alanSutunu(cols::CARIKOD, 204, shown),
        alanSutunu(cols::CARIADI, 404, shown),       alanSutunu(cols::SATICISI, 0, shown),
        alanSutunu(cols::TLBAKIYE, 84, shown),       alanSutunu(cols::DURUM, 90, shown),
        alanSutunu(cols::OZELKOD, 204, hidden),      alanSutunu(cols::KOD1, 404, hidden),
        alanSutunu(cols::KOD2, 404, hidden),         alanSutunu(cols::KOD3, 404, hidden),
        alanSutunu(cols::KOD4, 404, hidden),         alanSutunu(cols::KOD5, 404, hidden),
        alanSutunu(cols::TEL1, 204, hidden),         alanSutunu(cols::TEL2, 204, hidden),
        alanSutunu(cols::ILCE, 204, hidden),         alanSutunu(cols::IL, 244, hidden),
        alanSutunu(cols::GSM, 204, hidden),          alanSutunu(cols::SEPET, 84, shown),
        alanSutunu(cols::YETKILI, 404, hidden),      alanSutunu(cols::INDIRIM, 84, hidden),
        alanSutunu(cols::VADE, 84, hidden),          alanSutunu(cols::VADEKONTROLGUN, 84, hidden),
        alanSutunu(cols::VADEKONTROLAY, 84, hidden), alanSutunu(cols::VERGIDAIRESI, 204, hidden),
        alanSutunu(cols::VERGINO, 204, hidden),      alanSutunu(cols::ADRES1, 404, hidden),
        alanSutunu(cols::ADRES2, 404, hidden),       alanSutunu(cols::ANAGRUP, 204, hidden),
        alanSutunu(cols::ALTGRUP, 204, hidden),      alanSutunu(cols::FAX1, 204, hidden),
        alanSutunu(cols::FAX2, 204, hidden),         alanSutunu(cols::EMAIL, 404, hidden),
        alanSutunu(cols::ALINDI, 0, shown),          alanSutunu(cols::ONAYLANDI, 0, shown),
        alanSutunu(cols::GORULDU, 0, shown),         alanSutunu(cols::HAZIRLANDI, 0, shown),
        alanSutunu(cols::PARCALIHAZIRLANDI, 0, shown),
    };
    // Alignment is set here because alanSutunu sets none.
    for (GridColumn &c : list) {
        if (c.field == cols::TLBAKIYE || c.field == cols::SEPET)
            c.alignment = Qt::AlignRight | Qt::AlignVCenter;
    }
    return list;
}

void cariGridiKur(DataGrid &grid)
{
    GridStyles styles;
    styles.gridLine = QColor(143, 170, 220);
    grid.setStyles(styles);
    grid.setColumns(cariSutunlari());
    grid.setIncrementalSearch(true);
    grid.setCustomisation(true);
    // Counting CARIKOD gives the number of rows; the count appears in the footer made visible
    // next.
    grid.setSummaries({{QString(cols::CARIKOD), SummaryKind::Count, {}}});
    grid.setFooterVisible(true);
}

} // namespace customers
