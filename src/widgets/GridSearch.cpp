#include "widgets/GridSearch.h"

#include "widgets/GridColumn.h"

#include <QAbstractItemModel>

QString foldForSearch(const QString &text)
{
    QString folded = text;
    for (QChar &c : folded) {
        // Each QChar becomes exactly one QChar, so folded text keeps its length, which
        // findRowStartingWith relies on when it cuts a candidate to the prefix's length.
        if (c == u'I' || c == u'\u0130' || c == u'\u0131')
            c = u'i';
        else
            c = c.toLower();
    }
    return folded;
}

int findRowStartingWith(const QAbstractItemModel &model, int column, const QString &prefix, int fromRow)
{
    const int rows = model.rowCount();
    if (rows == 0 || prefix.isEmpty())
        return -1;
    const QString wanted = foldForSearch(prefix);
    fromRow = qBound(0, fromRow, rows - 1);
    for (int step = 0; step < rows; ++step) {
        // Starts at fromRow itself and wraps: with 10 rows and fromRow 7 it tries rows 7, 8 and 9,
        // then 0 to 6.
        const int row = (fromRow + step) % rows;
        const QModelIndex cell = model.index(row, column);
        if (RowKind(cell.data(GridRole::RowKind).toInt()) != RowKind::Data)
            continue;
        const QString text = cell.data().toString();
        if (text.size() >= wanted.size() && foldForSearch(text.left(wanted.size())) == wanted)
            return row;
    }
    return -1;
}
