#pragma once

#include <QPointer>
#include <QTableView>

class GridColumnModel;
class GridGroupModel;
#include <QMenu>

// The table inside a DataGrid: incremental search, focus kept off columns that take none,
// group rows opened and closed, double-click and the row menu on data rows.
class GridView final : public QTableView
{
    Q_OBJECT

public:
    GridView(const GridColumnModel *columns, GridGroupModel *groups, QWidget *parent = nullptr);

    void setIncrementalSearch(bool enabled) { m_searchEnabled = enabled; m_search.clear(); }
    bool incrementalSearch() const { return m_searchEnabled; }
    QString searchText() const { return m_search; }
    void setRowMenu(QMenu *menu) { m_rowMenu = menu; }
    // First focusable shown column at or after `column` (then before it); -1 when none.
    int focusableColumn(int column) const;

signals:
    void dataRowActivated(int viewRow);
    void focusedRowChanged(int viewRow);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;

private:
    bool isDataRow(int row) const;
    bool searchKey(QKeyEvent *event);
    void toggleGroup(int row);

    const GridColumnModel *m_columns;
    GridGroupModel *m_groups;
    QPointer<QMenu> m_rowMenu;
    bool m_searchEnabled = true;
    bool m_searching = false;
    QString m_search;
};
