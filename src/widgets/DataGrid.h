#pragma once

#include "widgets/GridColumn.h"
#include "widgets/GridStyles.h"
#include "widgets/GridSummary.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

namespace data {
class DataSet;
class DataSetModel;
}
class GridColumnModel;
class GridFilterModel;
class GridGroupModel;
class GridDelegate;
class GridHeader;
class GridFooter;
class GridView;
class RowIndicator;
class QMenu;
class QTableView;

// The data grid of every screen: a table over a DataSet (or over rows set one by one) with
// typed columns, the shared look, a footer of summaries, filter buttons, incremental search,
// sorting, column customisation, best fit, proportional widths, grouping and spreadsheet export.
// Rows are addressed by their dataset row ("source row"), whatever the sorting and filtering.
class DataGrid : public QWidget
{
    Q_OBJECT

public:
    explicit DataGrid(QWidget *parent = nullptr);
    ~DataGrid() override;

    // Columns
    void setColumns(const QList<GridColumn> &columns);
    int columnCount() const;
    const GridColumn &column(int index) const;
    int columnOf(const QString &field) const; // -1 when no column shows the field
    void setColumnVisible(const QString &field, bool visible);
    bool isColumnVisible(const QString &field) const;
    void setColumnOffered(const QString &field, bool offered);
    void setColumnWidth(const QString &field, int width);
    int columnWidth(const QString &field) const;

    // Data
    void setDataSet(data::DataSet *dataSet);
    data::DataSet *dataSet() const;
    // Lets go of the dataset while it is refilled elsewhere, and takes it up again.
    void detach();
    void attach();
    bool isAttached() const;
    // Unbound rows, for a grid without a dataset.
    void clearRows();
    int appendRow();
    void setCell(int row, const QString &field, const QVariant &value);

    // Look
    void setStyles(const GridStyles &styles);
    const GridStyles &styles() const { return m_styles; }
    void setHeaderHeight(int height);
    void setHeaderVisible(bool visible);
    void setRowHeight(int height);
    int rowHeight() const;
    void setIndicatorWidth(int width); // 0 hides the row indicator
    void setShowGrid(bool shown);
    void setPixelScrolling(bool enabled);

    // Footer
    void setSummaries(const QList<GridSummary> &summaries);
    void setFooterVisible(bool visible);
    QString footerText(const QString &field) const;
    double summaryValue(const QString &field, SummaryKind kind) const;

    // Filtering, search, sorting, customisation
    void setFilterButtons(bool shown);
    QStringList filterValues(const QString &field) const; // the values offered for picking
    void setValueFilter(const QString &field, const QStringList &values); // empty removes it
    QStringList valueFilter(const QString &field) const;
    void clearFilters();
    void setIncrementalSearch(bool enabled);
    QString searchText() const;
    void setSortingEnabled(bool enabled);
    void sortBy(const QString &field, Qt::SortOrder order = Qt::AscendingOrder);
    void setCustomisation(bool enabled);
    // The header's menu: one checkable entry per offered column. The caller owns it.
    QMenu *createCustomisationMenu(QWidget *parent = nullptr);

    // Widths
    void bestFit();
    void bestFitColumn(const QString &field);
    // Widths of the shown columns by their weights over the grid's width.
    void applyProportionalWidths();
    // Widens the number columns whose figures do not fit, with room from the columns that can spare
    // it and past the grid's width where they cannot. Done after proportional widths and whenever the
    // rows change while the grid is shown.
    void makeRoomForFigures();

    // Grouping
    void setGroupBy(const QString &field); // empty removes the grouping
    int groupCount() const;
    void setGroupExpanded(int group, bool expanded);
    bool isGroupExpanded(int group) const;
    void setAllGroupsExpanded(bool expanded);
    QString groupFooterText(int group, const QString &field) const;

    // Rows and focus
    int visibleRowCount() const;            // rows shown, group rows included
    int sourceRowAt(int viewRow) const;     // -1 for a group row
    int viewRowOf(int sourceRow) const;     // -1 when filtered out or in a closed group
    int focusedRow() const;                 // the focused dataset row, or -1
    bool setFocusedRow(int sourceRow);
    QString focusedField() const;
    QVariant focusedValue(const QString &field) const;
    QString displayText(int sourceRow, const QString &field) const;
    void setRowMenu(QMenu *menu);           // shown on the focused row by a right click
    // Takes the keyboard focus; while the grid is disabled (a load is filling it), as soon as it is
    // enabled again.
    void takeFocus();

    // Writes the shown columns with their captions and every row that passes the filters, groups
    // expanded, to an .xlsx workbook. The file gets the extension "xlsx" whatever it was given;
    // returns the path written. Throws std::runtime_error when the file cannot be written.
    QString exportToExcel(const QString &fileName) const;

    QTableView *view() const;

signals:
    void rowDoubleClicked(int sourceRow);
    void focusedRowChanged(int sourceRow);

protected:
    void changeEvent(QEvent *event) override;

private:
    void connectModels();
    void recomputeFooter();
    void updateSpans();
    void applyStyles();
    void openFilter(int column);
    void syncCursor(int viewRow);
    int requireColumn(const QString &field) const;
    int contentWidth(int column) const; // -1 for a picture or drawn column
    int figureWidth(int column) const;  // 0 for a column without figures
    // Whether a figure of those rows or of the footer needs more than its column has (a range wider
    // than a sample counts as yes).
    bool figuresOutgrow(int firstViewRow, int lastViewRow) const;
    QHash<int, QString> summaryTexts(int first, int count) const;

    GridStyles m_styles;
    data::DataSetModel *m_dataSetModel;
    QPointer<data::DataSet> m_dataSet;
    GridColumnModel *m_columns;
    GridFilterModel *m_filter;
    GridGroupModel *m_groups;
    GridView *m_view;
    GridHeader *m_header;
    RowIndicator *m_indicator;
    GridDelegate *m_delegate;
    GridFooter *m_footer;
    QList<GridSummary> m_summaries;
    bool m_customisation = true;
    bool m_syncingCursor = false;
    bool m_focusWhenEnabled = false;
};
