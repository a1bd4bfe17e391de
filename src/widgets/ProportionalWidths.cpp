#include "widgets/ProportionalWidths.h"

#include <numeric>

QList<int> proportionalWidths(const QList<int> &weights, int gridWidth)
{
    const int sum = std::accumulate(weights.begin(), weights.end(), 0);
    const int unit = sum > 0 ? qMax(0, gridWidth - 30) / sum : 0;
    QList<int> widths;
    widths.reserve(weights.size());
    for (const int weight : weights)
        widths.append(weight * unit);
    return widths;
}
