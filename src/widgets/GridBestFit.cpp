// Best fit: each shown column as wide as its caption and the widest value of a sample of rows; and
// room for figures, taken from the columns that can spare it.

#include "widgets/DataGrid.h"

#include "widgets/GridColumnModel.h"
#include "widgets/GridFooter.h"
#include "widgets/GridFilterModel.h"
#include "widgets/GridHeaders.h"
#include "widgets/GridView.h"
#include "widgets/NumberFit.h"
#include "widgets/ProportionalWidths.h"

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
    const int width = contentWidth(column);
    if (width >= 0)
        m_header->resizeSection(column, width);
}

int DataGrid::contentWidth(int column) const
{
    const GridColumn &def = m_columns->column(column);
    int width = QFontMetrics(m_styles.headerFont).horizontalAdvance(def.caption) + kCellPadding;
    if (m_header->filterButtons())
        width += 16;
    if (m_view->isSortingEnabled())
        width += 12;
    switch (def.kind) {
    case ColumnKind::StatusIcon: case ColumnKind::YesNoIcon: case ColumnKind::PictureIcon:
        return qMax(width, 24 + kCellPadding);
    case ColumnKind::CheckBox:
        return qMax(width, 16 + kCellPadding);
    case ColumnKind::Picture: case ColumnKind::Drawn:
        return -1; // keeps the width it was given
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
        return width;
    }
    }
}

int DataGrid::figureWidth(int column) const
{
    // The longest figure belongs to the largest or the most negative value of the sample.
    int largest = -1;
    int smallest = -1;
    if (m_columns->column(column).kind == ColumnKind::Text) {
        double high = 0;
        double low = 0;
        for (const int row : sampleRows(m_filter->rowCount())) {
            const int source = m_filter->mapToSource(m_filter->index(row, column)).row();
            const QVariant raw = m_columns->raw(source, column);
            if (!isFigure(raw))
                continue;
            const double value = raw.toDouble();
            if (largest < 0 || value > high) {
                high = value;
                largest = source;
            }
            if (smallest < 0 || value < low) {
                low = value;
                smallest = source;
            }
        }
    }
    const QFontMetrics metrics(m_view->font());
    int width = 0;
    for (const int source : {largest, smallest}) {
        if (source >= 0)
            width = qMax(width, metrics.horizontalAdvance(m_columns->text(source, column)) + kCellPadding);
    }
    const QString footer = m_footer->text(column);
    if (looksLikeNumber(footer))
        width = qMax(width, m_footer->fontMetrics().horizontalAdvance(footer) + kCellPadding);
    return width;
}

bool DataGrid::figuresOutgrow(int firstViewRow, int lastViewRow) const
{
    if (lastViewRow - firstViewRow >= kSampleLimit)
        return true; // more rows than a sample: makeRoomForFigures samples them itself
    const QFontMetrics metrics(m_view->font());
    for (int column = 0; column < m_columns->columnCount(); ++column) {
        if (m_view->isColumnHidden(column))
            continue;
        const int room = m_header->sectionSize(column) - kCellPadding;
        const QString footer = m_footer->text(column);
        if (looksLikeNumber(footer) && m_footer->fontMetrics().horizontalAdvance(footer) > room)
            return true;
        if (m_columns->column(column).kind != ColumnKind::Text)
            continue;
        for (int row = firstViewRow; row <= lastViewRow; ++row) {
            const int source = sourceRowAt(row);
            if (source >= 0 && isFigure(m_columns->raw(source, column))
                && metrics.horizontalAdvance(m_columns->text(source, column)) > room)
                return true;
        }
    }
    return false;
}

void DataGrid::makeRoomForFigures()
{
    QList<int> columns;
    QList<int> widths;
    QList<int> figures;
    bool lacking = false;
    for (int i = 0; i < m_columns->columnCount(); ++i) {
        if (m_view->isColumnHidden(i))
            continue;
        columns.append(i);
        widths.append(m_header->sectionSize(i));
        figures.append(figureWidth(i));
        lacking = lacking || figures.last() > widths.last();
    }
    if (!lacking)
        return; // the common case: every figure fits, nothing else is measured
    QList<int> needs;
    for (const int column : columns) {
        const int need = contentWidth(column);
        needs.append(need < 0 ? m_header->sectionSize(column) : need);
    }
    const QList<int> fitted = roomForFigures(widths, figures, needs);
    m_view->setUpdatesEnabled(false);
    for (qsizetype i = 0; i < columns.size(); ++i) {
        if (fitted[i] != widths[i])
            m_header->resizeSection(columns[i], fitted[i]);
    }
    m_view->setUpdatesEnabled(true);
}
