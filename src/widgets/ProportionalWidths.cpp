#include "widgets/ProportionalWidths.h"

#include <algorithm>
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

QList<int> roomForFigures(QList<int> widths, const QList<int> &figureNeeds, const QList<int> &needs)
{
    const qsizetype count = widths.size();
    QList<int> spare(count);
    QList<qsizetype> lacking;
    for (qsizetype i = 0; i < count; ++i) {
        spare[i] = qMax(0, widths[i] - qMax(needs.value(i), figureNeeds.value(i)));
        if (figureNeeds.value(i) > widths[i])
            lacking.append(i);
    }
    const auto lack = [&](qsizetype i) { return figureNeeds[i] - widths[i]; };
    std::stable_sort(lacking.begin(), lacking.end(), [&](qsizetype a, qsizetype b) { return lack(a) < lack(b); });
    for (const qsizetype column : lacking) {
        int wanted = lack(column);
        if (std::accumulate(spare.begin(), spare.end(), 0) < wanted)
            break;
        widths[column] += wanted;
        while (wanted > 0) {
            const qsizetype donor = std::max_element(spare.begin(), spare.end()) - spare.begin();
            const int taken = qMin(wanted, spare[donor]);
            spare[donor] -= taken;
            widths[donor] -= taken;
            wanted -= taken;
        }
    }
    return widths;
}
