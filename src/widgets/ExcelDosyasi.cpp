#include "widgets/ExcelDosyasi.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString &sonKlasor()
{
    static QString folder;
    return folder;
}

} // namespace

QString excelBaslangicKlasoru()
{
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
