#pragma once

#include <QString>

class QFontMetrics;

// A figure is shown whole or not at all. One that does not fit its width becomes a row of "#", as
// spreadsheets show it, so that a cell or label cut at the edge never shows "1,50" for 1.171,50.
// Text that is not a figure is returned as it is (the caller elides or wraps it as usual).
bool looksLikeNumber(const QString &text);
QString fitNumber(const QString &text, const QFontMetrics &metrics, int width);
