// Best fit: each shown column as wide as its caption and the widest value of a sample of rows.

#include "widgets/DataGrid.h"

#include "widgets/GridColumnModel.h"
#include "widgets/GridFilterModel.h"
#include "widgets/GridHeaders.h"
#include "widgets/GridView.h"

#include <QFontMetrics>
#include <QSet>
#include <algorithm>

namespace {

constexpr int kSampleLimit = 300;
constexpr int kMeasured = 16;
constexpr int kCellPadding = 12;

// Every row of a small set; of a large one the top and bottom screens and an even spread of the
// rest, so the cost stays bounded whatever the size.
QList<int> sampleRows(int rows)
{
    QList<int> sample;
    if (rows <= kSampleLimit) {
        for (int row = 0; row < rows; ++row)
            sample.append(row);
        return sample;
    }
    const int edge = kSampleLimit / 4;
    for (int row = 0; row < edge; ++row)
        sample.append(row);
    for (int row = rows - edge; row < rows; ++row)
        sample.append(row);
    const int spread = kSampleLimit - 2 * edge;
    for (int i = 0; i < spread; ++i)
        sample.append(edge + int(qint64(rows - 2 * edge) * i / spread));
    return sample;
}

int widestLine(const QFontMetrics &metrics, const QString &text)
{
    int widest = 0;
    for (const QStringView line : QStringView(text).split(u'\n'))
        widest = qMax(widest, metrics.horizontalAdvance(line.toString()));
    return widest;
}

} // namespace

void DataGrid::bestFit()
{
    // A window not shown yet has not taken the style sheet's font; measuring with the plain one
    // would leave every column too narrow for the text it then draws.
    window()->ensurePolished();
    m_view->setUpdatesEnabled(false);
    for (int column = 0; column < m_columns->columnCount(); ++column) {
        if (!m_view->isColumnHidden(column))
            bestFitColumn(m_columns->column(column).field.isEmpty() ? QString() : m_columns->column(column).field);
    }
    m_view->setUpdatesEnabled(true);
}

void DataGrid::bestFitColumn(const QString &field)
{
    if (field.isEmpty())
        return; // a drawn column keeps the width it was given
    const int column = requireColumn(field);
    const GridColumn &def = m_columns->column(column);
    int width = QFontMetrics(m_styles.headerFont).horizontalAdvance(def.caption) + kCellPadding;
    if (m_header->filterButtons())
        width += 16;
    if (m_view->isSortingEnabled())
        width += 12;
    switch (def.kind) {
    case ColumnKind::StatusIcon: case ColumnKind::YesNoIcon: case ColumnKind::PictureIcon:
        width = qMax(width, 24 + kCellPadding);
        break;
    case ColumnKind::CheckBox:
        width = qMax(width, 16 + kCellPadding);
        break;
    case ColumnKind::Picture: case ColumnKind::Drawn:
        return;
    default: {
        // Shaping text is the costly part: only the longest texts of the sample are measured.
        QSet<QString> texts;
        const QList<int> rows = sampleRows(m_filter->rowCount());
        for (const int row : rows)
            texts.insert(m_columns->text(m_filter->mapToSource(m_filter->index(row, column)).row(), column));
        QStringList longest(texts.begin(), texts.end());
        const auto byLength = [](const QString &a, const QString &b) { return a.size() > b.size(); };
        const qsizetype measured = qMin<qsizetype>(kMeasured, longest.size());
        std::partial_sort(longest.begin(), longest.begin() + measured, longest.end(), byLength);
        const QFontMetrics metrics(m_view->font());
        for (qsizetype i = 0; i < measured; ++i)
            width = qMax(width, widestLine(metrics, longest.at(i)) + kCellPadding);
    }
    }
    m_header->resizeSection(column, width);
}
