/*
 * Asks for a workbook file with a save dialog that reopens in the folder of the last chosen file,
 * then writes a grid there and shows any export error as a message rather than letting it escape.
 */
#include "widgets/ExcelDosyasi.h"

#include "server/MessagePresenter.h"
#include "widgets/DataGrid.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// A function-local static, so the remembered folder lasts for the whole run and starts empty.
QString &sonKlasor()
{
    static QString folder;
    return folder;
}

} // namespace

QString excelBaslangicKlasoru()
{
    // A remembered folder that no longer exists falls back to documents, then home.
    if (!sonKlasor().isEmpty() && QFileInfo(sonKlasor()).isDir())
        return sonKlasor();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

void excelKlasorunuHatirla(const QString &dosya)
{
    if (!dosya.isEmpty())
        sonKlasor() = QFileInfo(dosya).absolutePath();
}

QString excelDosyasiSor(QWidget *parent)
{
    const QString dosya = QFileDialog::getSaveFileName(parent, QString(), excelBaslangicKlasoru(),
                                                       QStringLiteral("Excel (*.xls*)"));
    excelKlasorunuHatirla(dosya);
    return dosya;
}

void excelKaydet(const DataGrid &grid, QWidget *parent, const DosyaSor &sor)
{
    // When `sor` is given, the folder is not remembered here.
    const QString dosya = sor ? sor(parent) : excelDosyasiSor(parent);
    if (dosya.isEmpty())
        return;
    try {
        grid.exportToExcel(dosya);
    } catch (const std::exception &error) {
        MesajGoster(QString::fromUtf8(error.what()), MessageKind::Error, MessageButton::OK, MessageButton::OK);
    }
}
