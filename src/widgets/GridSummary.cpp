/*
 * Footer figures for the grid. sourceRows turns a run of shown rows into dataset rows.
 * computeSummary folds those rows of one column into a count, sum, average, minimum or maximum,
 * and summaryText formats the result for display.
 */
#include "widgets/GridSummary.h"

#include "data/DataSet.h"
#include "data/Money.h"
#include "widgets/GridColumnModel.h"
#include "widgets/GridFilterModel.h"

#include <cmath>
#include <limits>

std::vector<int> sourceRows(const GridFilterModel &filter, int first, int count)
{
    std::vector<int> rows(size_t(qMax(0, count)));
    // Unsorted and unfiltered, shown rows are dataset rows: no mapping needed.
    const bool identity = filter.sortColumn() < 0 && filter.rowCount() == filter.sourceModel()->rowCount();
    for (int i = 0; i < count; ++i)
        rows[size_t(i)] = identity ? first + i : filter.mapToSource(filter.index(first + i, 0)).row();
    return rows;
}

double computeSummary(const GridColumnModel &columns, const std::vector<int> &rows, int column, SummaryKind kind)
{
    if (kind == SummaryKind::Count)
        return double(rows.size());
    const data::DataSet *set = columns.dataSet();
    const int sourceColumn = columns.sourceColumn(column);
    const bool numericField = set && sourceColumn >= 0 && set->field(sourceColumn)->isNumeric();
    double sum = 0;
    // NaN until the first value, so the first value always becomes the extreme; with no values Min
    // and Max stay NaN while Sum stays 0.
    double extreme = std::numeric_limits<double>::quiet_NaN();
    int values = 0;
    for (const int sourceRow : rows) {
        double value = 0;
        // Straight from the dataset's column when bound: this runs over every shown row.
        if (numericField) {
            if (set->isNull(sourceRow, sourceColumn))
                continue;
            value = set->number(sourceRow, sourceColumn);
        } else {
            bool ok = false;
            value = columns.raw(sourceRow, column).toDouble(&ok);
            // A cell that does not convert to a number is skipped like a null.
            if (!ok)
                continue;
        }
        ++values;
        sum += value;
        // For the values 4, null and 6: Sum 10, Average 5, Min 4, Max 6.
        if (std::isnan(extreme) || (kind == SummaryKind::Min ? value < extreme : value > extreme))
            extreme = value;
    }
    switch (kind) {
    case SummaryKind::Sum:
        return sum;
    case SummaryKind::Average:
        return values > 0 ? sum / values : std::numeric_limits<double>::quiet_NaN();
    default:
        return extreme;
    }
}

QString summaryText(double value, SummaryKind kind, const QString &format)
{
    // NaN, as from an empty average or extreme, shows as an empty cell.
    if (std::isnan(value))
        return {};
    if (kind == SummaryKind::Count)
        return QLocale().toString(qint64(value));
    return data::formatNumber(value, format);
}
