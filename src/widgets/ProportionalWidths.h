#pragma once

#include <QList>

// Widths of the visible columns of a grid by their weights: every weight unit gets
// (gridWidth - 30) / sum of weights pixels, truncated; the 30 pixels are left for the row
// indicator and the scroll bar.
QList<int> proportionalWidths(const QList<int> &weights, int gridWidth);

// Room for figures. A column whose widest figure needs more than its width (`figureNeeds`, 0 for a
// column without figures) gets that width: first from the columns with the most to spare over what
// their content needs (`needs`), and what they cannot spare widens the columns past their total, for
// the grid to scroll sideways. A figure is shown whole, never as a row of "#" or cut at the edge.
QList<int> roomForFigures(QList<int> widths, const QList<int> &figureNeeds, const QList<int> &needs);
