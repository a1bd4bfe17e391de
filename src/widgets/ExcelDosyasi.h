#pragma once

#include <QString>
#include <functional>

class DataGrid;
class QWidget;

// The save dialog of every "Excel Kaydet", filter "Excel|*.xls*". It opens in the folder of the
// last file saved this run, at first in the user's documents folder. Empty when the user declines.
QString excelDosyasiSor(QWidget *parent);

// The folder the next save dialog opens in, and what a chosen file changes about it.
QString excelBaslangicKlasoru();
void excelKlasorunuHatirla(const QString &dosya);

// Asks where to save a workbook; empty when the user declines.
using DosyaSor = std::function<QString(QWidget *parent)>;

// "Excel Kaydet": asks for a file (with `sor`, or the save dialog when it is empty) and writes
// the grid's shown columns and all its rows there; a file that cannot be written is reported.
void excelKaydet(const DataGrid &grid, QWidget *parent, const DosyaSor &sor);
