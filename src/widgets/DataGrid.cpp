/*
 * DataGrid is a table widget built from a chain of models. A DataSetModel over an optional
 * data::DataSet feeds the GridColumnModel (m_columns), which also holds rows set by hand when
 * there is no dataset. A GridFilterModel applies per-column value filters, and a GridGroupModel
 * inserts group header rows and group footers. The view shows the group model. The header, row
 * indicator, delegate and footer read the grid's m_styles through a pointer, so setStyles only
 * copies the styles and repaints. Public calls address columns by field name and rows by source
 * row, and both are mapped through the filter and group models to view rows and back.
 */
#include "widgets/DataGrid.h"

#include "data/DataSet.h"
#include "data/DataSetModel.h"
#include "widgets/FilterPopup.h"
#include "widgets/GridColumnModel.h"
#include "widgets/GridDelegate.h"
#include "widgets/GridFilterModel.h"
#include "widgets/GridFooter.h"
#include "widgets/GridGroupModel.h"
#include "widgets/GridHeaders.h"
#include "widgets/GridView.h"
#include "widgets/ProportionalWidths.h"

#include <QEvent>
#include <QHash>
#include <QMenu>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>
#include <stdexcept>
#include <utility>

using namespace Qt::StringLiterals;

DataGrid::DataGrid(QWidget *parent)
    : QWidget(parent)
    , m_dataSetModel(new data::DataSetModel(this))
    , m_columns(new GridColumnModel(this))
    , m_filter(new GridFilterModel(this))
    , m_groups(new GridGroupModel(this))
{
    m_filter->setColumnModel(m_columns);
    m_groups->setSourceModel(m_filter);
    // Group footers are worked out by the grid from a range of filter rows (first, count), using
    // the same summaries as the grid footer.
    m_groups->setFooterText([this](int first, int count) { return summaryTexts(first, count); });

    m_view = new GridView(m_columns, m_groups, this);
    // The header and row indicator keep a pointer to m_styles, which lives as long as the grid
    // does.
    m_header = new GridHeader(&m_styles, m_view);
    m_indicator = new RowIndicator(&m_styles, m_view);
    m_view->setHorizontalHeader(m_header);
    m_view->setVerticalHeader(m_indicator);
    m_view->setModel(m_groups);
    m_delegate = new GridDelegate(m_columns, &m_styles, m_view);
    m_view->setItemDelegate(m_delegate);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_view->setTabKeyNavigation(false);
    m_header->setSectionsMovable(true);
    m_header->setStretchLastSection(false);
    m_header->setMinimumSectionSize(4);
    m_header->setContextMenuPolicy(Qt::CustomContextMenu);
    m_header->setFilteredTest([this](int column) { return m_filter->hasValueFilter(column); });
    m_indicator->setMinimumSectionSize(1);

    // The footer is given the header so that its figures line up under the columns' current
    // positions and widths.
    m_footer = new GridFooter(&m_styles, m_header, this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_view);
    layout->addWidget(m_footer);
    // The footer stays hidden until summaries are set, because setSummaries decides whether it is
    // shown.
    m_footer->hide();
    setFocusProxy(m_view);

    setHeaderHeight(40);
    setRowHeight(40);
    applyStyles();
    connectModels();
}

DataGrid::~DataGrid() = default;

void DataGrid::takeFocus()
{
    // A disabled grid cannot take focus, so the request is remembered and carried out by
    // changeEvent once the grid is enabled.
    m_focusWhenEnabled = !isEnabled();
    if (!m_focusWhenEnabled)
        setFocus(Qt::OtherFocusReason);
}

void DataGrid::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // std::exchange clears the flag, so a postponed request gives focus only once.
    if (event->type() == QEvent::EnabledChange && isEnabled() && std::exchange(m_focusWhenEnabled, false))
        setFocus(Qt::OtherFocusReason);
}

void DataGrid::connectModels()
{
    // Rows added, removed or rearranged can move group header rows, so spans are rebuilt. Widths
    // are fitted only while the grid is visible.
    auto rowsChanged = [this] {
        recomputeFooter();
        if (isVisible())
            makeRoomForFigures();
        updateSpans();
    };
    // A value changed: the widths are worked out again only when a figure it touched no longer fits,
    // not on every edit of every row.
    auto valuesChanged = [this](const QModelIndex &topLeft, const QModelIndex &bottomRight) {
        recomputeFooter();
        if (isVisible() && figuresOutgrow(topLeft.row(), bottomRight.row()))
            makeRoomForFigures();
    };
    connect(m_groups, &QAbstractItemModel::modelReset, this, rowsChanged);
    connect(m_groups, &QAbstractItemModel::rowsInserted, this, rowsChanged);
    connect(m_groups, &QAbstractItemModel::rowsRemoved, this, rowsChanged);
    connect(m_groups, &QAbstractItemModel::layoutChanged, this, rowsChanged);
    connect(m_groups, &QAbstractItemModel::dataChanged, this, valuesChanged);
    // The row indicator and the dataset cursor follow the view. The signal carries a source row,
    // which is -1 when the view row maps to none.
    connect(m_view, &GridView::focusedRowChanged, this, [this](int viewRow) {
        m_indicator->setFocusedRow(viewRow);
        syncCursor(viewRow);
        emit focusedRowChanged(sourceRowAt(viewRow));
    });
    connect(m_view, &GridView::dataRowActivated, this, [this](int viewRow) { emit rowDoubleClicked(sourceRowAt(viewRow)); });
    connect(m_header, &GridHeader::filterButtonClicked, this, &DataGrid::openFilter);
    connect(m_header, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        if (!m_customisation)
            return;
        // The menu lives only for the modal exec and is deleted on return.
        std::unique_ptr<QMenu> menu(createCustomisationMenu(this));
        menu->exec(m_header->mapToGlobal(at));
    });
    // The footer is painted by column position, so it must repaint whenever the view scrolls
    // sideways.
    connect(m_view->horizontalScrollBar(), &QScrollBar::valueChanged, m_footer, qOverload<>(&QWidget::update));
}

// Columns

void DataGrid::setColumns(const QList<GridColumn> &columns)
{
    // Grouping and value filters refer to columns by index, so they are cleared before the column
    // set changes.
    m_groups->setGroupColumn(-1);
    m_filter->setGroupColumn(-1);
    m_filter->clearValueFilters();
    m_columns->setColumns(columns);
    for (int i = 0; i < columns.size(); ++i) {
        m_view->setColumnHidden(i, !columns[i].visible);
        // A width of 0 or less keeps the header's current size for that section.
        if (columns[i].width > 0)
            m_header->resizeSection(i, columns[i].width);
    }
    recomputeFooter();
}

int DataGrid::columnCount() const
{
    return m_columns->columnCount();
}

const GridColumn &DataGrid::column(int index) const
{
    return m_columns->column(index);
}

int DataGrid::columnOf(const QString &field) const
{
    return m_columns->columnOf(field);
}

int DataGrid::requireColumn(const QString &field) const
{
    const int column = m_columns->columnOf(field);
    // Every name-based call that uses requireColumn throws std::invalid_argument for an unknown
    // field. isColumnVisible, summaryTexts and focusedValue look the field up directly and handle
    // a missing column themselves.
    if (column < 0)
        throw std::invalid_argument("The grid has no column for the field " + field.toStdString());
    return column;
}

void DataGrid::setColumnVisible(const QString &field, bool visible)
{
    const int column = requireColumn(field);
    // The flag in the column model and the view's hidden state are kept in step here and in the
    // customisation menu.
    m_columns->column(column).visible = visible;
    m_view->setColumnHidden(column, !visible);
    m_footer->update();
}

bool DataGrid::isColumnVisible(const QString &field) const
{
    const int column = m_columns->columnOf(field);
    return column >= 0 && !m_view->isColumnHidden(column);
}

void DataGrid::setColumnOffered(const QString &field, bool offered)
{
    // Only offered columns are listed in the customisation menu.
    m_columns->column(requireColumn(field)).offered = offered;
}

void DataGrid::setColumnWidth(const QString &field, int width)
{
    m_header->resizeSection(requireColumn(field), width);
}

int DataGrid::columnWidth(const QString &field) const
{
    return m_header->sectionSize(requireColumn(field));
}

// Data

void DataGrid::setDataSet(data::DataSet *dataSet)
{
    // The dataset is kept here as well, so attach can reconnect the model after detach.
    m_dataSet = dataSet;
    m_dataSetModel->setDataSet(dataSet);
    // Without a dataset the column model has no source and holds the rows given through appendRow
    // and setCell.
    m_columns->setSource(dataSet ? m_dataSetModel : nullptr);
}

data::DataSet *DataGrid::dataSet() const
{
    return m_dataSet;
}

void DataGrid::detach()
{
    // While detached, isAttached is false, so syncCursor and the dataset lookup in focusedValue do
    // nothing.
    m_dataSetModel->detach();
}

void DataGrid::attach()
{
    if (m_dataSet && m_dataSetModel->dataSet() != m_dataSet)
        m_dataSetModel->setDataSet(m_dataSet);
}

bool DataGrid::isAttached() const
{
    return m_dataSetModel->dataSet() != nullptr;
}

void DataGrid::clearRows()
{
    m_columns->clearRows();
}

int DataGrid::appendRow()
{
    // A grid bound to a dataset takes its rows from it, so rows cannot be appended one by one.
    if (m_dataSet)
        throw std::logic_error("Rows are set one by one only in a grid without a dataset");
    return m_columns->appendRow();
}

void DataGrid::setCell(int row, const QString &field, const QVariant &value)
{
    m_columns->setCell(row, requireColumn(field), value);
}

// Look

void DataGrid::setStyles(const GridStyles &styles)
{
    m_styles = styles;
    applyStyles();
}

void DataGrid::applyStyles()
{
    QPalette palette = m_view->palette();
    palette.setColor(QPalette::Base, m_styles.evenRow);
    palette.setColor(QPalette::AlternateBase, m_styles.oddRow);
    palette.setColor(QPalette::Highlight, m_styles.selection);
    palette.setColor(QPalette::HighlightedText, m_styles.selectionText);
    palette.setColor(QPalette::Text, m_styles.text);
    // The grid's style colours are mapped onto palette roles. The header and footer read m_styles
    // directly, so they are only repainted.
    palette.setColor(QPalette::Mid, m_styles.gridLine); // the grid line colour of the common styles
    m_view->setPalette(palette);
    m_view->viewport()->update();
    m_header->viewport()->update();
    m_footer->update();
}

void DataGrid::setHeaderHeight(int height)
{
    m_header->setFixedHeight(height);
}

void DataGrid::setHeaderVisible(bool visible)
{
    m_header->setVisible(visible);
}

void DataGrid::setRowHeight(int height)
{
    // A fixed resize mode makes every row take the default size set on the next line.
    m_indicator->setSectionResizeMode(QHeaderView::Fixed);
    m_indicator->setDefaultSectionSize(height);
}

int DataGrid::rowHeight() const
{
    return m_indicator->defaultSectionSize();
}

void DataGrid::setIndicatorWidth(int width)
{
    m_indicator->setIndicatorWidth(width);
    // A width of 0 hides the indicator column.
    m_indicator->setVisible(width > 0);
}

void DataGrid::setShowGrid(bool shown)
{
    m_view->setShowGrid(shown);
}

void DataGrid::setPixelScrolling(bool enabled)
{
    m_view->setVerticalScrollMode(enabled ? QAbstractItemView::ScrollPerPixel : QAbstractItemView::ScrollPerItem);
}

// Footer

void DataGrid::setSummaries(const QList<GridSummary> &summaries)
{
    m_summaries = summaries;
    // Setting summaries also decides whether the footer is shown; setFooterVisible can change that
    // afterwards.
    m_footer->setVisible(!summaries.isEmpty());
    m_groups->refreshFooters();
    recomputeFooter();
}

void DataGrid::setFooterVisible(bool visible)
{
    m_footer->setVisible(visible);
}

QHash<int, QString> DataGrid::summaryTexts(int first, int count) const
{
    QHash<int, QString> texts;
    if (m_summaries.isEmpty())
        return texts;
    // first and count are filter-model rows; they are turned into source rows for computeSummary.
    const std::vector<int> rows = sourceRows(*m_filter, first, count);
    for (const GridSummary &summary : m_summaries) {
        const int column = m_columns->columnOf(summary.field);
        if (column < 0)
            continue;
        QString format = summary.format;
        // A summary without its own format uses the display format of the dataset field with the
        // same name, if there is one.
        if (format.isEmpty() && m_dataSet) {
            if (const data::Field *field = m_dataSet->fieldByName(summary.field))
                format = field->displayFormat();
        }
        const QString text = summaryText(computeSummary(*m_columns, rows, column, summary.kind), summary.kind, format);
        // Several figures under one column stand side by side.
        texts[column] = texts.contains(column) ? texts[column] + u"  "_s + text : text;
    }
    return texts;
}

void DataGrid::recomputeFooter()
{
    // The grid footer covers every row that passes the filters, whatever the grouping.
    if (!m_summaries.isEmpty())
        m_footer->setTexts(summaryTexts(0, m_filter->rowCount()));
}

QString DataGrid::footerText(const QString &field) const
{
    return m_footer->text(requireColumn(field));
}

double DataGrid::summaryValue(const QString &field, SummaryKind kind) const
{
    // Computed on demand over the filtered rows, so the result does not depend on whether the
    // footer is shown.
    return computeSummary(*m_columns, sourceRows(*m_filter, 0, m_filter->rowCount()), requireColumn(field), kind);
}

// Filtering, search, sorting, customisation

void DataGrid::setFilterButtons(bool shown)
{
    m_header->setFilterButtons(shown);
}

QStringList DataGrid::filterValues(const QString &field) const
{
    const int column = requireColumn(field);
    QHash<QString, QVariant> distinct;
    // Values are collected from every row of the column model, including rows the current filters
    // hide, so a value can be ticked back on.
    const int rows = m_columns->rowCount();
    for (int row = 0; row < rows; ++row) {
        const QString text = m_columns->text(row, column);
        if (!distinct.contains(text))
            distinct.insert(text, m_columns->raw(row, column));
    }
    QStringList values = distinct.keys();
    std::sort(values.begin(), values.end(), [&distinct](const QString &a, const QString &b) {
        // Sorted by raw value, with the text as tie-break. Example: the raw numbers 2 and 10 put
        // "2" before "10", although the texts alone would sort "10" first.
        const int order = GridFilterModel::compareValues(distinct.value(a), distinct.value(b));
        return order != 0 ? order < 0 : a < b;
    });
    return values;
}

void DataGrid::setValueFilter(const QString &field, const QStringList &values)
{
    m_filter->setValueFilter(requireColumn(field), QSet<QString>(values.begin(), values.end()));
    // The header repaints so that the column's filter mark, read through setFilteredTest, reflects
    // the change.
    m_header->viewport()->update();
}

QStringList DataGrid::valueFilter(const QString &field) const
{
    const QSet<QString> values = m_filter->valueFilter(requireColumn(field));
    QStringList list(values.begin(), values.end());
    // A set has no order, so the list is sorted to give callers a stable result.
    list.sort();
    return list;
}

void DataGrid::clearFilters()
{
    m_filter->clearValueFilters();
    m_header->viewport()->update();
}

void DataGrid::openFilter(int column)
{
    const QString field = m_columns->column(column).field;
    // A column without a field cannot be filtered.
    if (field.isEmpty())
        return;
    auto *popup = new FilterPopup(filterValues(field), m_filter->valueFilter(column), this);
    // The popup deletes itself when closed; the chosen set is applied through the connection
    // below.
    popup->setAttribute(Qt::WA_DeleteOnClose);
    connect(popup, &FilterPopup::filterChosen, this, [this, column](const QSet<QString> &values) {
        m_filter->setValueFilter(column, values);
        m_header->viewport()->update();
    });
    const QRect button = m_header->filterButtonRect(column);
    popup->popup(m_header->mapToGlobal(button.bottomLeft()));
}

void DataGrid::setIncrementalSearch(bool enabled)
{
    m_view->setIncrementalSearch(enabled);
}

QString DataGrid::searchText() const
{
    return m_view->searchText();
}

void DataGrid::setSortingEnabled(bool enabled)
{
    // Reset only when sorting is switched on from off, so switching it on again keeps the current
    // sort.
    if (enabled && !m_view->isSortingEnabled())
        m_header->setSortIndicator(-1, Qt::AscendingOrder); // no column sorted until one is clicked
    m_view->setSortingEnabled(enabled);
}

void DataGrid::sortBy(const QString &field, Qt::SortOrder order)
{
    m_view->sortByColumn(requireColumn(field), order);
}

void DataGrid::setCustomisation(bool enabled)
{
    m_customisation = enabled;
}

QMenu *DataGrid::createCustomisationMenu(QWidget *parent)
{
    // The caller owns the returned menu. Each action changes its column's visibility directly when
    // toggled.
    auto *menu = new QMenu(parent);
    for (int i = 0; i < m_columns->columnCount(); ++i) {
        const GridColumn &def = m_columns->column(i);
        if (!def.offered)
            continue;
        QAction *action = menu->addAction(def.caption.isEmpty() ? def.field : def.caption);
        action->setCheckable(true);
        action->setChecked(!m_view->isColumnHidden(i));
        connect(action, &QAction::toggled, this, [this, i](bool shown) {
            m_columns->column(i).visible = shown;
            m_view->setColumnHidden(i, !shown);
            m_footer->update();
        });
    }
    return menu;
}

// Widths

void DataGrid::applyProportionalWidths()
{
    // Only shown columns share the grid's width, each in proportion to its weight.
    QList<int> columns;
    QList<int> weights;
    for (int i = 0; i < m_columns->columnCount(); ++i) {
        if (!m_view->isColumnHidden(i)) {
            columns.append(i);
            weights.append(m_columns->column(i).weight);
        }
    }
    const QList<int> widths = proportionalWidths(weights, width());
    // Repaints are held back while the sections are resized one by one. makeRoomForFigures then
    // runs on the result.
    m_view->setUpdatesEnabled(false);
    for (int i = 0; i < columns.size(); ++i)
        m_header->resizeSection(columns[i], widths[i]);
    m_view->setUpdatesEnabled(true);
    makeRoomForFigures();
}

// Grouping

void DataGrid::setGroupBy(const QString &field)
{
    // An empty field turns grouping off. The filter and group models must both get the same
    // column.
    const int column = field.isEmpty() ? -1 : requireColumn(field);
    m_filter->setGroupColumn(column);
    m_groups->setGroupColumn(column);
}

int DataGrid::groupCount() const
{
    // Groups are counted only while a group column is set, and none otherwise.
    return m_groups->groupColumn() >= 0 ? int(m_groups->groups().size()) : 0;
}

void DataGrid::setGroupExpanded(int group, bool expanded)
{
    m_groups->setExpanded(group, expanded);
}

bool DataGrid::isGroupExpanded(int group) const
{
    return group >= 0 && group < groupCount() && m_groups->groups()[size_t(group)].expanded;
}

void DataGrid::setAllGroupsExpanded(bool expanded)
{
    m_groups->setAllExpanded(expanded);
}

QString DataGrid::groupFooterText(int group, const QString &field) const
{
    if (group < 0 || group >= groupCount())
        return {};
    return m_groups->groups()[size_t(group)].footer.value(requireColumn(field));
}

void DataGrid::updateSpans()
{
    m_view->clearSpans();
    // With fewer than two columns a header row needs no span.
    if (m_groups->groupColumn() < 0 || m_columns->columnCount() < 2)
        return;
    // Each group header row spans every column, so its text is not cut off at the first column.
    for (int group = 0; group < groupCount(); ++group)
        m_view->setSpan(m_groups->headerRow(group), 0, 1, m_columns->columnCount());
}

// Rows and focus

int DataGrid::visibleRowCount() const
{
    return m_groups->rowCount();
}

int DataGrid::sourceRowAt(int viewRow) const
{
    // Two steps, from the view through the group model to the filter model, then to the column
    // model. A group header row has no source row and gives -1.
    const QModelIndex filtered = m_groups->mapToSource(m_groups->index(viewRow, 0));
    return filtered.isValid() ? m_filter->mapToSource(filtered).row() : -1;
}

int DataGrid::viewRowOf(int sourceRow) const
{
    // Gives -1 when the row is filtered out or not shown by the group model.
    const QModelIndex filtered = m_filter->mapFromSource(m_columns->index(sourceRow, 0));
    const QModelIndex shown = m_groups->mapFromSource(filtered);
    return shown.isValid() ? shown.row() : -1;
}

int DataGrid::focusedRow() const
{
    const QModelIndex current = m_view->currentIndex();
    return current.isValid() ? sourceRowAt(current.row()) : -1;
}

bool DataGrid::setFocusedRow(int sourceRow)
{
    const int row = viewRowOf(sourceRow);
    if (row < 0)
        return false;
    const QModelIndex current = m_view->currentIndex();
    // The current column is kept when moving to another row. Without one, the first focusable
    // column is used, and qMax falls back to 0 if there is none.
    const int column = current.isValid() ? current.column() : m_view->focusableColumn(0);
    m_view->setCurrentIndex(m_groups->index(row, qMax(0, column)));
    m_view->scrollTo(m_view->currentIndex());
    return true;
}

QString DataGrid::focusedField() const
{
    const QModelIndex current = m_view->currentIndex();
    return current.isValid() ? m_columns->column(current.column()).field : QString();
}

QVariant DataGrid::focusedValue(const QString &field) const
{
    const int row = focusedRow();
    if (row < 0)
        return {};
    const int column = m_columns->columnOf(field);
    // A field with a grid column is read as its raw value for the focused source row.
    if (column >= 0)
        return m_columns->raw(row, column);
    // Fields without a column are read from the dataset, as the screens expect.
    const data::Field *dataField = m_dataSet && isAttached() ? m_dataSet->fieldByName(field) : nullptr;
    // Throws when neither the grid nor an attached dataset has the field.
    if (!dataField)
        throw std::invalid_argument("Neither the grid nor its dataset has the field " + field.toStdString());
    return m_dataSet->value(row, dataField->index());
}

QString DataGrid::displayText(int sourceRow, const QString &field) const
{
    return m_columns->text(sourceRow, requireColumn(field));
}

void DataGrid::setRowMenu(QMenu *menu)
{
    m_view->setRowMenu(menu);
}

void DataGrid::syncCursor(int viewRow)
{
    const int row = sourceRowAt(viewRow);
    // Nothing changes when the row is a group header, there is no attached dataset, its controls
    // are disabled, or the cursor is already on that row.
    if (row < 0 || !m_dataSet || !isAttached() || m_dataSet->controlsDisabled() || m_dataSet->recNo() == row)
        return;
    m_dataSet->setRecNo(row);
}

QTableView *DataGrid::view() const
{
    return m_view;
}
