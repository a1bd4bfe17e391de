#pragma once

#include <QString>

class QAbstractItemModel;

// Case folding for typed searches that treats the Turkish I, İ and ı as one letter, so a search
// typed on any keyboard finds "IVECO" and "İSTANBUL" alike.
QString foldForSearch(const QString &text);

// First data row from `fromRow` on (wrapping round to the top) whose display text in `column`
// starts with `prefix`, compared folded; -1 when none does.
int findRowStartingWith(const QAbstractItemModel &model, int column, const QString &prefix, int fromRow);
