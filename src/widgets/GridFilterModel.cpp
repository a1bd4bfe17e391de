/*
 * Keeps per-column sets of accepted display texts for filtering and orders rows by their raw cell
 * values read from the column model. The column passed to the base sort is the user's when one is
 * set and the group column otherwise, while lessThan always compares the group key first, so
 * grouped rows stay contiguous.
 */
#include "widgets/GridFilterModel.h"

#include "widgets/GridColumnModel.h"

#include <QDate>
#include <QDateTime>

GridFilterModel::GridFilterModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{
    setSortRole(GridRole::Raw);
    // Sorting a large set again on every edit costs more than a stale order.
    setDynamicSortFilter(false);
}

void GridFilterModel::setColumnModel(GridColumnModel *model)
{
    m_columns = model;
    setSourceModel(model);
}

void GridFilterModel::setValueFilter(int column, const QSet<QString> &values)
{
    if (values.isEmpty())
        m_filters.remove(column);
    else
        m_filters.insert(column, values);
    invalidateRowsFilter();
}

void GridFilterModel::clearValueFilters()
{
    if (m_filters.isEmpty())
        return;
    m_filters.clear();
    invalidateRowsFilter();
}

void GridFilterModel::setGroupColumn(int column)
{
    m_groupColumn = column;
    applySort();
}

void GridFilterModel::sort(int column, Qt::SortOrder order)
{
    m_userSortColumn = column;
    m_userOrder = order;
    applySort();
}

void GridFilterModel::applySort()
{
    // With neither a user nor a group column set this passes -1, which returns the rows to source
    // order.
    const int column = m_userSortColumn >= 0 ? m_userSortColumn : m_groupColumn;
    QSortFilterProxyModel::sort(column, m_userSortColumn >= 0 ? m_userOrder : Qt::AscendingOrder);
}

bool GridFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex &) const
{
    // Filters combine with AND across columns and with OR within one column's set.
    for (auto it = m_filters.cbegin(); it != m_filters.cend(); ++it) {
        if (!it.value().contains(m_columns->text(sourceRow, it.key())))
            return false;
    }
    return true;
}

int GridFilterModel::compareValues(const QVariant &left, const QVariant &right)
{
    // Nulls sort first: an invalid left against a valid right gives 0 - 1 = -1, and two nulls give
    // 0.
    if (!left.isValid() || !right.isValid())
        return int(left.isValid()) - int(right.isValid());
    switch (left.typeId()) {
    case QMetaType::QString:
        return QString::localeAwareCompare(left.toString(), right.toString());
    case QMetaType::QDate:
    case QMetaType::QDateTime:
    case QMetaType::QTime: {
        const QPartialOrdering order = QVariant::compare(left, right);
        return order == QPartialOrdering::Less ? -1 : order == QPartialOrdering::Greater ? 1 : 0;
    }
    default: {
        bool leftIsNumber = false;
        bool rightIsNumber = false;
        // Values that both convert compare as numbers, so "10" sorts after "9"; otherwise they
        // fall back to locale text order.
        const double a = left.toDouble(&leftIsNumber);
        const double b = right.toDouble(&rightIsNumber);
        if (leftIsNumber && rightIsNumber)
            return a < b ? -1 : a > b ? 1 : 0;
        return QString::localeAwareCompare(left.toString(), right.toString());
    }
    }
}

bool GridFilterModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    if (m_groupColumn >= 0) {
        int order = compareValues(m_columns->raw(left.row(), m_groupColumn), m_columns->raw(right.row(), m_groupColumn));
        // The base class reverses lessThan for a descending sort, so the key order is flipped here
        // beforehand to cancel that.
        if (order != 0) {
            // Groups stay ascending whichever way the rows inside them are sorted.
            if (sortOrder() == Qt::DescendingOrder)
                order = -order;
            return order < 0;
        }
        if (left.column() == m_groupColumn)
            return false; // keeps the source order inside a group
    }
    return compareValues(m_columns->raw(left.row(), left.column()), m_columns->raw(right.row(), right.column())) < 0;
}
