#pragma once

#include <QString>

class QWidget;

// The save dialog of every "Excel Kaydet", filter "Excel|*.xls*". It opens in the folder of the
// last file saved this run, at first in the user's documents folder. Empty when the user declines.
QString excelDosyasiSor(QWidget *parent);

// The folder the next save dialog opens in, and what a chosen file changes about it.
QString excelBaslangicKlasoru();
void excelKlasorunuHatirla(const QString &dosya);
