#pragma once

#include <QString>

namespace hizli {

// The text of an order list file, one row a line, cells separated by tabs: a .csv or .txt as it
// is (UTF-8, or the Turkish Windows code page when it is not UTF-8), a .xlsx workbook's first sheet
// with its shared and inline strings. Throws std::runtime_error with a text for the user when the
// file cannot be read or is no workbook.
QString listeDosyasiOku(const QString &yol);

// The first sheet of the workbook at `yol` as above.
QString xlsxMetni(const QString &yol);

} // namespace hizli
