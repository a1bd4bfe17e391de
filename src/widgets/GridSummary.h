#pragma once

#include <QString>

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

// The figure over `count` rows of `filter` from `first`; NaN for an average or extreme of no values.
double computeSummary(const GridFilterModel &filter, int column, SummaryKind kind, int first, int count);
// The figure as shown: counts as whole numbers, the others in `format`.
QString summaryText(double value, SummaryKind kind, const QString &format);
