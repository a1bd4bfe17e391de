#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

// The p-th quantile (p from 0 to 1) of measured times: the value at rank p × (n − 1), rounded.
inline double percentile(std::vector<double> values, double p)
{
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, std::size_t(p * double(values.size() - 1) + 0.5))];
}

inline double median(std::vector<double> values)
{
    return percentile(std::move(values), 0.5);
}
