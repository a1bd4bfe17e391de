#pragma once

#include <QHash>
#include <QSet>
#include <QSortFilterProxyModel>

class GridColumnModel;

// Filtering by picked values of columns, sorting by the raw values, and keeping the rows of a
// group together (groups ascending) when the grid is grouped.
class GridFilterModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit GridFilterModel(QObject *parent = nullptr);

    void setColumnModel(GridColumnModel *model);
    GridColumnModel *columnModel() const { return m_columns; }

    // Rows pass when the column's display text is one of `values`; an empty set removes the filter.
    void setValueFilter(int column, const QSet<QString> &values);
    QSet<QString> valueFilter(int column) const { return m_filters.value(column); }
    bool hasValueFilter(int column) const { return m_filters.contains(column); }
    void clearValueFilters();

    void setGroupColumn(int column);
    int groupColumn() const { return m_groupColumn; }
    int userSortColumn() const { return m_userSortColumn; }

    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // -1, 0 or 1 for two raw cell values; nulls first, numbers by value, text by the locale.
    static int compareValues(const QVariant &left, const QVariant &right);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    void applySort();

    GridColumnModel *m_columns = nullptr;
    QHash<int, QSet<QString>> m_filters;
    int m_groupColumn = -1;
    int m_userSortColumn = -1;
    Qt::SortOrder m_userOrder = Qt::AscendingOrder;
};
