#pragma once

#include "widgets/ExcelDosyasi.h"

#include <QString>
#include <functional>

class DataGrid;
class QWidget;

// Asks where to save a workbook; empty when the user declines.
using DosyaSor = std::function<QString(QWidget *parent)>;

// "Excel Kaydet": asks for a file (with `sor`, or the save dialog when it is empty) and writes
// the grid's shown columns and all its rows there; a file that cannot be written is reported.
void ExcelKaydet(const DataGrid &grid, QWidget *parent, const DosyaSor &sor);
