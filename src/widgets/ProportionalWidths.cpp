/*
 * Splits a grid's width among its columns by weight, then lets columns with figures take width
 * from the columns that can spare it.
 */
#include "widgets/ProportionalWidths.h"

#include <algorithm>
#include <numeric>

QList<int> proportionalWidths(const QList<int> &weights, int gridWidth)
{
    const int sum = std::accumulate(weights.begin(), weights.end(), 0);
    // Weights 2 and 3 on a 530-pixel grid give a unit of (530-30)/5 = 100, so the widths are 200
    // and 300. A weight sum of zero gives all zeros.
    const int unit = sum > 0 ? qMax(0, gridWidth - 30) / sum : 0;
    QList<int> widths;
    widths.reserve(weights.size());
    for (const int weight : weights)
        widths.append(weight * unit);
    return widths;
}

QList<int> roomForFigures(QList<int> widths, const QList<int> &figureNeeds, const QList<int> &needs)
{
    const qsizetype count = widths.size();
    QList<int> spare(count);
    int lacking = 0;
    for (qsizetype i = 0; i < count; ++i) {
        // Spare is the width above the larger of the content need and the figure need; lacking
        // sums how far figures overflow.
        spare[i] = qMax(0, widths[i] - qMax(needs.value(i), figureNeeds.value(i)));
        lacking += qMax(0, figureNeeds.value(i) - widths[i]);
    }
    for (qsizetype i = 0; i < count; ++i)
        widths[i] = qMax(widths[i], figureNeeds.value(i));
    // The room comes from the columns with most to spare first.
    while (lacking > 0) {
        const qsizetype donor = std::max_element(spare.begin(), spare.end()) - spare.begin();
        // max_element on an empty list returns end, hence the index check.
        if (donor >= count || spare[donor] == 0)
            break;
        const int taken = qMin(lacking, spare[donor]);
        spare[donor] -= taken;
        widths[donor] -= taken;
        lacking -= taken;
    }
    return widths;
}
