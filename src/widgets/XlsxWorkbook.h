#pragma once

#include <QHash>
#include <QString>

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;
class QDate;
class QDateTime;
class QTime;

// One worksheet of an .xlsx workbook written row by row (rows in order: the workbook keeps only
// the current row in memory). Errors throw std::runtime_error with the library's text.
class XlsxWorkbook
{
public:
    explicit XlsxWorkbook(const QString &path);
    ~XlsxWorkbook();
    XlsxWorkbook(const XlsxWorkbook &) = delete;
    XlsxWorkbook &operator=(const XlsxWorkbook &) = delete;

    void writeText(int row, int column, const QString &text, bool bold = false);
    void writeNumber(int row, int column, double value, const QString &excelFormat = {}, bool bold = false);
    void writeBoolean(int row, int column, bool value);
    void writeDate(int row, int column, const QDate &date);
    void writeDateTime(int row, int column, const QDateTime &dateTime);
    void writeTime(int row, int column, const QTime &time);
    void setColumnWidth(int column, double characters);
    // Writes the file; nothing is on disk before this succeeds.
    void close();

private:
    lxw_format *format(const QString &numberFormat, bool bold);
    void check(int error, const char *what) const;

    lxw_workbook *m_workbook = nullptr;
    lxw_worksheet *m_sheet = nullptr;
    QHash<QString, lxw_format *> m_formats;
};

// A display pattern such as "#,###,##0.00" as a spreadsheet number format ("#,##0.00").
QString excelNumberFormat(const QString &displayFormat);
