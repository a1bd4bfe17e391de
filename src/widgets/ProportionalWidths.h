#pragma once

#include <QList>

// Widths of the visible columns of a grid by their weights: every weight unit gets
// (gridWidth - 30) / sum of weights pixels, truncated; the 30 pixels are left for the row
// indicator and the scroll bar.
QList<int> proportionalWidths(const QList<int> &weights, int gridWidth);
