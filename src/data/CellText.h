#pragma once

#include "data/ColumnStore.h"
#include "data/Field.h"

#include <QLocale>
#include <QString>

namespace data {

// A non-null cell as the user sees it: numbers through the field's display format (or plainly,
// without thousands groups), dates in the locale's short form with a four-digit year.
QString cellText(const ColumnStore &store, qsizetype row, const Field &field, const QLocale &locale);

} // namespace data
