// Spreadsheet export of a DataGrid: the shown columns in their order, captions first, then
// every row that passes the filters in the grid's order (groups expanded), then the footer.

#include "widgets/DataGrid.h"

#include "data/DataSet.h"
#include "widgets/GridColumnModel.h"
#include "widgets/GridFilterModel.h"
#include "widgets/GridGroupModel.h"
#include "widgets/GridHeaders.h"
#include "widgets/GridView.h"
#include "widgets/XlsxWorkbook.h"

#include <QDateTime>
#include <QFileInfo>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// A name already ending in .xlsx, in any case, is kept; otherwise the last suffix is replaced or
// one is added, so report.csv and report both become report.xlsx.
QString withXlsxExtension(const QString &fileName)
{
    const QFileInfo info(fileName);
    if (info.suffix().compare(u"xlsx"_s, Qt::CaseInsensitive) == 0)
        return fileName;
    const QString base = info.suffix().isEmpty() ? fileName : fileName.left(fileName.size() - info.suffix().size() - 1);
    return base + u".xlsx"_s;
}

// Non-finite numbers and byte arrays leave the cell empty; an invalid value falls to the default
// branch and writes empty text.
void writeValue(XlsxWorkbook &book, int row, int column, const QVariant &value, const QString &excelFormat)
{
    switch (value.typeId()) {
    case QMetaType::Int: case QMetaType::LongLong: case QMetaType::UInt: case QMetaType::ULongLong:
    case QMetaType::Double: case QMetaType::Float: {
        const double number = value.toDouble();
        if (std::isfinite(number))
            book.writeNumber(row, column, number, excelFormat);
        return;
    }
    case QMetaType::Bool:
        book.writeBoolean(row, column, value.toBool());
        return;
    case QMetaType::QDate:
        book.writeDate(row, column, value.toDate());
        return;
    case QMetaType::QDateTime:
        book.writeDateTime(row, column, value.toDateTime());
        return;
    case QMetaType::QTime:
        book.writeTime(row, column, value.toTime());
        return;
    case QMetaType::QByteArray:
        return; // pictures and other bytes stay out of the sheet
    default:
        book.writeText(row, column, value.toString());
    }
}

} // namespace

QString DataGrid::exportToExcel(const QString &fileName) const
{
    const QString path = withXlsxExtension(fileName);
    QList<int> columns;
    // Walking visual positions makes the sheet follow the columns' on-screen order; hidden columns
    // are left out.
    for (int visual = 0; visual < m_header->count(); ++visual) {
        const int logical = m_header->logicalIndex(visual);
        if (!m_view->isColumnHidden(logical))
            columns.append(logical);
    }
    QHash<int, QString> formats;
    for (const int column : std::as_const(columns)) {
        // A column gets a number format only when it maps to a field of the data set; other
        // columns are written with none.
        const int sourceColumn = m_columns->sourceColumn(column);
        if (m_dataSet && sourceColumn >= 0 && sourceColumn < m_dataSet->fieldCount())
            formats.insert(column, excelNumberFormat(m_dataSet->field(sourceColumn)->displayFormat()));
    }
    // Count summaries get no format; for the others the summary's own format wins over its
    // column's.
    auto footerFormat = [this, &formats](const GridSummary &summary, int column) {
        return summary.kind == SummaryKind::Count ? QString()
            : summary.format.isEmpty() ? formats.value(column) : excelNumberFormat(summary.format);
    };
    auto writeFooter = [&](XlsxWorkbook &book, int row, int first, int count) {
        // The summaries run over the source rows behind filter rows first to first+count-1, and a
        // summary whose column is not exported is skipped.
        const std::vector<int> rows = sourceRows(*m_filter, first, count);
        for (const GridSummary &summary : m_summaries) {
            const int position = int(columns.indexOf(m_columns->columnOf(summary.field)));
            if (position < 0)
                continue;
            const double value = computeSummary(*m_columns, rows, columns[position], summary.kind);
            // Non-finite results leave the footer cell empty.
            if (std::isfinite(value))
                book.writeNumber(row, position, value, footerFormat(summary, columns[position]), true);
        }
    };

    XlsxWorkbook book(path);
    // Pixels become sheet widths at seven per unit, kept between 6 and 80: a 140-pixel column
    // gives 20, and a 21-pixel one gives 6.
    for (int i = 0; i < columns.size(); ++i)
        book.setColumnWidth(i, qBound(6.0, m_header->sectionSize(columns[i]) / 7.0, 80.0));
    int sheetRow = 0;
    for (int i = 0; i < columns.size(); ++i)
        book.writeText(sheetRow, i, m_columns->column(columns[i]).caption, true);
    ++sheetRow;

    auto writeRow = [&](int filterRow) {
        // The column model reads by source row, so each filter row is mapped back first.
        const int sourceRow = m_filter->mapToSource(m_filter->index(filterRow, 0)).row();
        for (int i = 0; i < columns.size(); ++i) {
            const GridColumn &def = m_columns->column(columns[i]);
            // Picture and field-less columns stay blank but keep their sheet column, so positions
            // still match the captions.
            if (def.kind == ColumnKind::Picture || def.field.isEmpty())
                continue;
            const QVariant raw = m_columns->raw(sourceRow, columns[i]);
            const auto icon = def.icons.constFind(raw.toInt());
            // A raw code whose icon has a description is written as that description instead of
            // the number.
            if (raw.isValid() && icon != def.icons.cend() && !icon->description.isEmpty())
                book.writeText(sheetRow, i, icon->description);
            else
                writeValue(book, sheetRow, i, raw, formats.value(columns[i]));
        }
        ++sheetRow;
    };

    if (m_groups->groupColumn() >= 0) {
        // Each group writes its heading in the first column, then all its rows whether or not it
        // is collapsed in the view, then its footer when summaries exist.
        for (const GridGroupModel::Group &group : m_groups->groups()) {
            book.writeText(sheetRow++, 0, group.text, true);
            for (int row = group.first; row < group.first + group.count; ++row)
                writeRow(row);
            if (!m_summaries.isEmpty())
                writeFooter(book, sheetRow++, group.first, group.count);
        }
    } else {
        const int rows = m_filter->rowCount();
        for (int row = 0; row < rows; ++row)
            writeRow(row);
    }
    // The grand total follows the last group directly and covers every filtered row.
    if (!m_summaries.isEmpty())
        writeFooter(book, sheetRow, 0, m_filter->rowCount());
    book.close();
    return path;
}
