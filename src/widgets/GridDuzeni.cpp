/*
 * A width exactly equal to GenisEkranEsigi takes the best-fit branch.
 */
#include "widgets/GridDuzeni.h"

#include "widgets/DataGrid.h"

void orantiliDuzenle(DataGrid &grid, int ekranGenisligi)
{
    if (ekranGenisligi > GenisEkranEsigi)
        grid.applyProportionalWidths();
    else
        grid.bestFit();
}
