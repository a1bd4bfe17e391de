#pragma once

#include <QString>
#include <functional>

class DataGrid;
class QWidget;

namespace history {

// Where to save a workbook; empty when the user declines.
using DosyaSor = std::function<QString(QWidget *parent)>;

// "Excel Kaydet": asks for a file and writes the grid's shown columns and every row to it;
// a file that cannot be written is reported with its reason.
void excelKaydet(const DataGrid &grid, QWidget *parent, const DosyaSor &dosyaSor);

} // namespace history
