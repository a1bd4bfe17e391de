#pragma once

#include <QString>
#include <QVariant>

class QFontMetrics;
class QRect;

// A figure is shown whole or not at all. One that does not fit its width becomes a row of "#", as
// spreadsheets show it, so that a cell or label cut at the edge never shows "1,50" for 1.171,50.
QString fitFigure(const QString &figure, const QFontMetrics &metrics, int width);

// The part of a figure's area between `left` and `right` across: the columns in view. A figure in a
// column partly scrolled out of view is fitted to that part, so that it too shows whole or as "#".
QRect partInView(const QRect &area, int left, int right);

// For text that may or may not be a figure: text that is not one is returned as it is (the caller
// elides or wraps it as usual). A code made of digits, such as a barcode, reads as a figure here, so
// where the value's type is known, ask fitFigure for numbers only.
bool looksLikeNumber(const QString &text);
QString fitNumber(const QString &text, const QFontMetrics &metrics, int width);

// Whether a cell's value is a number, as opposed to digit codes such as barcodes, which are text.
bool isFigure(const QVariant &value);
