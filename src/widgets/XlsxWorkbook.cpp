/*
 * Writes one worksheet in libxlsxwriter's constant-memory mode, mapping Qt values to cells.
 * Formats are made on first use for each number format and bold flag, then cached in m_formats for
 * reuse. Every write goes through check, which turns a library error into std::runtime_error.
 * close hands the workbook to workbook_close once, and the destructor closes it only when close
 * has not run.
 */
#include "widgets/XlsxWorkbook.h"

#include <QDateTime>
#include <QFile>
#include <QStringList>
#include <stdexcept>
#include <xlsxwriter.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int kMaxCellText = 32767; // the most a spreadsheet cell holds

// An invalid date leaves year, month and day at zero; writeTime relies on this for a time-only
// value. Milliseconds become the fraction of the seconds.
lxw_datetime toLxw(const QDate &date, const QTime &time)
{
    lxw_datetime value{};
    if (date.isValid()) {
        value.year = date.year();
        value.month = date.month();
        value.day = date.day();
    }
    value.hour = time.hour();
    value.min = time.minute();
    value.sec = time.second() + time.msec() / 1000.0;
    return value;
}

// "#,###,##0.00" → "#,##0.00": one grouping comma, the minimum digits kept.
QString convertSection(const QString &section)
{
    const qsizetype point = section.indexOf(u'.');
    const QString integer = section.left(point < 0 ? section.size() : point);
    const bool onlyPlaceholders = !integer.isEmpty()
        && std::all_of(integer.begin(), integer.end(), [](QChar c) { return c == u'#' || c == u'0' || c == u','; });
    // Sections that hold any other character, or that have no grouping comma, are returned
    // unchanged.
    if (!onlyPlaceholders || !integer.contains(u','))
        return section;
    // The result keeps the zeros the integer part requires: "#,###,##0" has one and becomes
    // "#,##0"; "##0,000" has four and becomes "0,000".
    const int zeros = int(integer.count(u'0'));
    QString grouped = u"#,###"_s;
    if (zeros <= 3) {
        for (int i = 0; i < zeros; ++i)
            grouped[grouped.size() - 1 - i] = u'0';
    } else {
        grouped = QString(zeros - 3, u'0') + u",000"_s;
    }
    return grouped + (point < 0 ? QString() : section.mid(point));
}

} // namespace

QString excelNumberFormat(const QString &displayFormat)
{
    // Each ';'-separated section is converted on its own.
    QStringList sections = displayFormat.split(u';');
    for (QString &section : sections)
        section = convertSection(section);
    return sections.join(u';');
}

XlsxWorkbook::XlsxWorkbook(const QString &path)
{
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    m_workbook = workbook_new_opt(QFile::encodeName(path).constData(), &options);
    if (!m_workbook)
        throw std::runtime_error("Cannot start the workbook " + path.toStdString());
    m_sheet = workbook_add_worksheet(m_workbook, nullptr);
    // The half-made workbook is closed before throwing, because the destructor does not run when
    // the constructor throws.
    if (!m_sheet) {
        workbook_close(m_workbook);
        throw std::runtime_error("Cannot add a worksheet to " + path.toStdString());
    }
}

XlsxWorkbook::~XlsxWorkbook()
{
    if (m_workbook)
        workbook_close(m_workbook);
}

void XlsxWorkbook::check(int error, const char *what) const
{
    if (error != LXW_NO_ERROR)
        throw std::runtime_error(std::string(what) + ": " + lxw_strerror(lxw_error(error)));
}

lxw_format *XlsxWorkbook::format(const QString &numberFormat, bool bold)
{
    // Neither a number format nor bold means the library default, passed as null.
    if (numberFormat.isEmpty() && !bold)
        return nullptr;
    // Bold "0.00" keys as "b|0.00" and plain "0.00" as "|0.00", so the two never share a format.
    const QString key = (bold ? u"b|"_s : u"|"_s) + numberFormat;
    if (lxw_format *known = m_formats.value(key))
        return known;
    lxw_format *created = workbook_add_format(m_workbook);
    if (!numberFormat.isEmpty())
        format_set_num_format(created, numberFormat.toUtf8().constData());
    if (bold)
        format_set_bold(created);
    m_formats.insert(key, created);
    return created;
}

void XlsxWorkbook::writeText(int row, int column, const QString &text, bool bold)
{
    // Empty plain text writes nothing. Longer text is cut to the cell limit before the UTF-8
    // conversion.
    if (text.isEmpty() && !bold)
        return;
    const QByteArray utf8 = text.left(kMaxCellText).toUtf8();
    check(worksheet_write_string(m_sheet, lxw_row_t(row), lxw_col_t(column), utf8.constData(), format({}, bold)), "Writing a cell");
}

void XlsxWorkbook::writeNumber(int row, int column, double value, const QString &excelFormat, bool bold)
{
    check(worksheet_write_number(m_sheet, lxw_row_t(row), lxw_col_t(column), value, format(excelFormat, bold)), "Writing a cell");
}

void XlsxWorkbook::writeBoolean(int row, int column, bool value)
{
    check(worksheet_write_boolean(m_sheet, lxw_row_t(row), lxw_col_t(column), value ? 1 : 0, nullptr), "Writing a cell");
}

void XlsxWorkbook::writeDate(int row, int column, const QDate &date)
{
    lxw_datetime value = toLxw(date, QTime(0, 0));
    check(worksheet_write_datetime(m_sheet, lxw_row_t(row), lxw_col_t(column), &value, format(u"dd.mm.yyyy"_s, false)), "Writing a cell");
}

void XlsxWorkbook::writeDateTime(int row, int column, const QDateTime &dateTime)
{
    lxw_datetime value = toLxw(dateTime.date(), dateTime.time());
    check(worksheet_write_datetime(m_sheet, lxw_row_t(row), lxw_col_t(column), &value, format(u"dd.mm.yyyy hh:mm:ss"_s, false)), "Writing a cell");
}

void XlsxWorkbook::writeTime(int row, int column, const QTime &time)
{
    lxw_datetime value = toLxw(QDate(), time);
    check(worksheet_write_datetime(m_sheet, lxw_row_t(row), lxw_col_t(column), &value, format(u"hh:mm:ss"_s, false)), "Writing a cell");
}

void XlsxWorkbook::setColumnWidth(int column, double characters)
{
    check(worksheet_set_column(m_sheet, lxw_col_t(column), lxw_col_t(column), characters, nullptr), "Setting a column width");
}

void XlsxWorkbook::close()
{
    // The member is cleared before closing, so the destructor cannot close the workbook again even
    // if check throws.
    lxw_workbook *workbook = m_workbook;
    m_workbook = nullptr;
    check(workbook_close(workbook), "Writing the workbook");
}
