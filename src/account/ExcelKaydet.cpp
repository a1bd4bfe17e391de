/*
 * Saves a grid to a workbook. The file is chosen through the injected asker or the default dialog,
 * and any export exception becomes an error message.
 */
#include "account/ExcelKaydet.h"

#include "server/MessagePresenter.h"
#include "widgets/DataGrid.h"

void ExcelKaydet(const DataGrid &grid, QWidget *parent, const DosyaSor &sor)
{
    const QString dosya = sor ? sor(parent) : excelDosyasiSor(parent);
    // An empty name means the user declined, so nothing is written and nothing is reported.
    if (dosya.isEmpty())
        return;
    try {
        grid.exportToExcel(dosya);
    } catch (const std::exception &error) {
        MesajGoster(QString::fromUtf8(error.what()), MessageKind::Error, MessageButton::OK, MessageButton::OK);
    }
}
