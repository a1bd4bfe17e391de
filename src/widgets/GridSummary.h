#pragma once

#include <QString>
#include <vector>

class GridColumnModel;
class GridFilterModel;

enum class SummaryKind { Count, Sum, Average, Min, Max };

// A footer figure under a column: the grand footer over every shown row, and each group footer
// over its group's rows.
struct GridSummary {
    QString field;
    SummaryKind kind = SummaryKind::Sum;
    QString format; // number pattern; empty takes the field's display format
};

// Dataset rows behind `count` shown rows of `filter` from `first`, in the shown order.
std::vector<int> sourceRows(const GridFilterModel &filter, int first, int count);
// The figure over `rows` (dataset rows); NaN for an average or extreme of no values.
double computeSummary(const GridColumnModel &columns, const std::vector<int> &rows, int column, SummaryKind kind);
// The figure as shown: counts as whole numbers, the others in `format`.
QString summaryText(double value, SummaryKind kind, const QString &format);
