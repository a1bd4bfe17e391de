#pragma once

#include <QList>

// Widths of the visible columns of a grid by their weights: every weight unit gets
// (gridWidth - 30) / sum of weights pixels, truncated; the 30 pixels are left for the row
// indicator and the scroll bar.
QList<int> proportionalWidths(const QList<int> &weights, int gridWidth);

// Room for figures. A column whose widest figure needs more than its width (`figureNeeds`, 0 for a
// column without figures) takes what it lacks from the columns with the most to spare over what their
// content needs (`needs`); the columns together keep their width. The columns lacking least are served
// first, and one that cannot be served whole keeps its width, as a figure is shown whole or not at all.
QList<int> roomForFigures(QList<int> widths, const QList<int> &figureNeeds, const QList<int> &needs);
