/*
 * Saves a grid to a workbook. The file name comes from the given dosyaSor, or from excelDosyasiSor
 * when none is given. An empty answer ends quietly, and an export that throws is shown as an error
 * message with the exception's text.
 */
#include "history/ExcelKaydet.h"

#include "server/MessagePresenter.h"
#include "widgets/DataGrid.h"
#include "widgets/ExcelDosyasi.h"

namespace history {

void excelKaydet(const DataGrid &grid, QWidget *parent, const DosyaSor &dosyaSor)
{
    const QString dosya = dosyaSor ? dosyaSor(parent) : excelDosyasiSor(parent);
    if (dosya.isEmpty())
        return;
    try {
        grid.exportToExcel(dosya);
    } catch (const std::exception &error) {
        MesajGoster(QString::fromUtf8(error.what()), MessageKind::Error, MessageButton::OK, MessageButton::OK);
    }
}

} // namespace history
