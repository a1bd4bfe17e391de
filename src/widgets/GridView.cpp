/*
 * Adds grid behaviour to QTableView, driven by the column model's focusable flags and the group
 * model's row kinds. Each key goes first to incremental search, then to the group-header keys,
 * then to the base class. moveCursor and currentChanged both push the current index off columns
 * that take no focus, in visual order. Presses near the left of a group header and double-clicks
 * toggle groups, double-clicks on data rows emit dataRowActivated, and the row menu opens only
 * over data rows.
 */
#include "widgets/GridView.h"

#include "widgets/GridColumnModel.h"
#include "widgets/GridGroupModel.h"
#include "widgets/GridSearch.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>

GridView::GridView(const GridColumnModel *columns, GridGroupModel *groups, QWidget *parent)
    : QTableView(parent)
    , m_columns(columns)
    , m_groups(groups)
{
}

bool GridView::isDataRow(int row) const
{
    return row >= 0 && m_groups->rowKind(row) == RowKind::Data;
}

int GridView::focusableColumn(int column) const
{
    const int count = m_columns->columnCount();
    auto usable = [this](int c) { return !isColumnHidden(c) && m_columns->column(c).focusable; };
    // Visual order, so keyboard movement follows what the user sees.
    const int start = column >= 0 ? horizontalHeader()->visualIndex(column) : 0;
    for (int v = qMax(0, start); v < count; ++v) {
        if (usable(horizontalHeader()->logicalIndex(v)))
            return horizontalHeader()->logicalIndex(v);
    }
    // Then backwards from just before the start: with visual order A B C D, C unfocusable and D
    // hidden, the answer is B.
    for (int v = qMin(start, count) - 1; v >= 0; --v) {
        if (usable(horizontalHeader()->logicalIndex(v)))
            return horizontalHeader()->logicalIndex(v);
    }
    return -1;
}

bool GridView::searchKey(QKeyEvent *event)
{
    // Keys with Ctrl or Alt are never search keys.
    if (!m_searchEnabled || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    const QModelIndex current = currentIndex();
    const int column = current.isValid() ? current.column() : focusableColumn(0);
    if (column < 0)
        return false;
    QString wanted = m_search;
    // With an empty search, Backspace and Escape fall to the last branch, where their
    // non-printable text returns false and the base class handles them.
    if (event->key() == Qt::Key_Backspace && !m_search.isEmpty()) {
        wanted.chop(1);
    } else if (event->key() == Qt::Key_Escape && !m_search.isEmpty()) {
        m_search.clear();
        return true;
    } else {
        const QString typed = event->text();
        if (typed.isEmpty() || !typed.at(0).isPrint())
            return false;
        wanted += typed;
    }
    if (wanted.isEmpty()) {
        m_search.clear();
        return true;
    }
    // The search starts at the current row itself, so a row that still matches after one more
    // letter keeps the focus.
    const int row = findRowStartingWith(*model(), column, wanted, current.isValid() ? current.row() : 0);
    // A letter that matches no row is not taken, as if it had not been typed.
    if (row < 0)
        return true;
    m_search = wanted;
    // m_searching stops currentChanged from clearing m_search during this move, so m_search has to
    // be set before setCurrentIndex.
    m_searching = true;
    setCurrentIndex(model()->index(row, column));
    scrollTo(currentIndex());
    m_searching = false;
    return true;
}

void GridView::toggleGroup(int row)
{
    const int group = m_groups->groupOfRow(row);
    if (group >= 0)
        m_groups->setExpanded(group, !m_groups->groups()[size_t(group)].expanded);
}

void GridView::keyPressEvent(QKeyEvent *event)
{
    // Only keys the search declines reach the group keys and the base class.
    if (searchKey(event))
        return;
    const QModelIndex current = currentIndex();
    if (current.isValid() && m_groups->rowKind(current.row()) == RowKind::GroupHeader) {
        const int group = m_groups->groupOfRow(current.row());
        switch (event->key()) {
        case Qt::Key_Plus: case Qt::Key_Right:
            m_groups->setExpanded(group, true);
            return;
        case Qt::Key_Minus: case Qt::Key_Left:
            m_groups->setExpanded(group, false);
            return;
        case Qt::Key_Return: case Qt::Key_Enter:
            toggleGroup(current.row());
            return;
        default:
            break;
        }
    }
    QTableView::keyPressEvent(event);
}

void GridView::mousePressEvent(QMouseEvent *event)
{
    const QModelIndex at = indexAt(event->position().toPoint());
    if (at.isValid() && m_groups->rowKind(at.row()) == RowKind::GroupHeader && event->button() == Qt::LeftButton
        && event->position().x() - visualRect(at).left() < 20) {
        setCurrentIndex(at);
        toggleGroup(at.row());
        return;
    }
    QTableView::mousePressEvent(event);
}

void GridView::mouseDoubleClickEvent(QMouseEvent *event)
{
    const QModelIndex at = indexAt(event->position().toPoint());
    if (!at.isValid())
        return;
    if (m_groups->rowKind(at.row()) == RowKind::GroupHeader)
        toggleGroup(at.row());
    else if (isDataRow(at.row()) && currentIndex().isValid())
        emit dataRowActivated(currentIndex().row());
}

void GridView::contextMenuEvent(QContextMenuEvent *event)
{
    const QModelIndex at = indexAt(event->pos());
    // Without a menu, outside the cells, or over a group or other non-data row, nothing opens.
    if (!m_rowMenu || !at.isValid() || !isDataRow(at.row()))
        return;
    const int column = m_columns->column(at.column()).focusable ? at.column() : focusableColumn(at.column());
    // The clicked row becomes current in a focusable column before the menu runs, falling back to
    // the clicked column when none is focusable.
    setCurrentIndex(model()->index(at.row(), column >= 0 ? column : at.column()));
    m_rowMenu->exec(event->globalPos());
}

QModelIndex GridView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex next = QTableView::moveCursor(action, modifiers);
    if (!next.isValid() || m_columns->column(next.column()).focusable)
        return next;
    // Step over columns that take no focus, in the direction of travel.
    const bool leftwards = action == MoveLeft || action == MoveEnd || action == MovePrevious;
    const QHeaderView *header = horizontalHeader();
    for (int v = header->visualIndex(next.column()) + (leftwards ? -1 : 1); v >= 0 && v < header->count(); v += leftwards ? -1 : 1) {
        const int logical = header->logicalIndex(v);
        if (!isColumnHidden(logical) && m_columns->column(logical).focusable)
            return next.sibling(next.row(), logical);
    }
    // With no focusable column in that direction the cursor stays where it is.
    return currentIndex();
}

void GridView::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
    if (!m_searching)
        m_search.clear();
    if (current.isValid() && !m_columns->column(current.column()).focusable) {
        const int column = focusableColumn(current.column());
        if (column >= 0 && column != current.column()) {
            // Sets the current index again with NoUpdate, leaving the selection as it is; that
            // call comes back into this method with the redirected index.
            selectionModel()->setCurrentIndex(current.sibling(current.row(), column), QItemSelectionModel::NoUpdate);
            return;
        }
    }
    // Emits only when the row or the validity changes, with -1 when there is no current index.
    if (current.row() != previous.row() || current.isValid() != previous.isValid())
        emit focusedRowChanged(current.isValid() ? current.row() : -1);
}
