/*
 * Flattens its source into one list: ungrouped, rows and changes pass through one to one; grouped,
 * buildGroups splits the source into runs of equal raw values in the group column, refreshFooters
 * asks the footer callback for each run's summaries, and layRows builds m_rows (proxy row to
 * entry), m_rowOfSource (source row to proxy row, -1 when collapsed) and m_headerRows. Grouping
 * changes and source row changes while grouped rebuild these tables inside a model reset, while
 * toggling one group is signalled as a row insert or removal.
 */
#include "widgets/GridGroupModel.h"

#include "widgets/GridFilterModel.h"

using namespace Qt::StringLiterals;

GridGroupModel::GridGroupModel(QObject *parent)
    : QAbstractProxyModel(parent)
{
}

void GridGroupModel::setSourceModel(QAbstractItemModel *source)
{
    beginResetModel();
    // Old connections are dropped first so the previous source no longer drives this proxy.
    for (const auto &connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    QAbstractProxyModel::setSourceModel(source);
    connectSource();
    buildGroups();
    endResetModel();
}

// Without groups rows pass through one to one, so changes are forwarded as they come and the
// current row survives filtering. With groups any change of rows lays the groups out anew.
void GridGroupModel::connectSource()
{
    QAbstractItemModel *source = sourceModel();
    if (!source)
        return;
    auto on = [this, source](auto signal, auto slot) { m_connections.append(connect(source, signal, this, slot)); };
    on(&QAbstractItemModel::modelAboutToBeReset, [this] { beginResetModel(); });
    on(&QAbstractItemModel::modelReset, [this] {
        buildGroups();
        endResetModel();
    });
    // When grouped, an insert shifts header and footer rows and may change the runs, so it becomes
    // a reset.
    on(&QAbstractItemModel::rowsAboutToBeInserted, [this](const QModelIndex &, int first, int last) {
        if (grouped())
            beginResetModel();
        else
            beginInsertRows({}, first, last);
    });
    on(&QAbstractItemModel::rowsInserted, [this] {
        if (grouped()) {
            buildGroups();
            endResetModel();
        } else {
            endInsertRows();
        }
    });
    on(&QAbstractItemModel::rowsAboutToBeRemoved, [this](const QModelIndex &, int first, int last) {
        if (grouped())
            beginResetModel();
        else
            beginRemoveRows({}, first, last);
    });
    on(&QAbstractItemModel::rowsRemoved, [this] {
        if (grouped()) {
            buildGroups();
            endResetModel();
        } else {
            endRemoveRows();
        }
    });
    on(&QAbstractItemModel::layoutAboutToBeChanged, [this] { beforeLayoutChange(); });
    on(&QAbstractItemModel::layoutChanged, [this] { afterLayoutChange(); });
    // When grouped, values are not regrouped; only the footers are recomputed and the whole table
    // is reported changed, since any footer may show a new summary.
    on(&QAbstractItemModel::dataChanged, [this](const QModelIndex &topLeft, const QModelIndex &bottomRight) {
        if (!grouped()) {
            emit dataChanged(index(topLeft.row(), topLeft.column()), index(bottomRight.row(), bottomRight.column()));
            return;
        }
        refreshFooters();
        if (rowCount() > 0)
            emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    });
}

void GridGroupModel::beforeLayoutChange()
{
    emit layoutAboutToBeChanged();
    // Persistent indexes such as the selection are remembered with their source indexes; the
    // latter are persistent so the source keeps them current through its own layout change.
    m_layoutProxies = persistentIndexList();
    m_layoutSources.clear();
    for (const QModelIndex &proxy : std::as_const(m_layoutProxies))
        m_layoutSources.append(mapToSource(proxy));
}

void GridGroupModel::afterLayoutChange()
{
    // Groups are rebuilt before mapping back, because mapFromSource reads the new m_rowOfSource;
    // an index whose row now sits in a collapsed group, or that pointed at a group row, comes back
    // invalid.
    buildGroups();
    QModelIndexList moved;
    for (const QPersistentModelIndex &source : std::as_const(m_layoutSources))
        moved.append(mapFromSource(source));
    changePersistentIndexList(m_layoutProxies, moved);
    m_layoutProxies.clear();
    m_layoutSources.clear();
    emit layoutChanged();
}

void GridGroupModel::setGroupColumn(int column)
{
    beginResetModel();
    m_groupColumn = column;
    buildGroups();
    endResetModel();
}

void GridGroupModel::buildGroups()
{
    m_groups.clear();
    QAbstractItemModel *source = sourceModel();
    if (grouped() && source) {
        const int rows = source->rowCount();
        const QString caption = source->headerData(m_groupColumn, Qt::Horizontal).toString();
        QVariant key;
        for (int row = 0; row < rows; ++row) {
            const QModelIndex cell = source->index(row, m_groupColumn);
            const QVariant value = cell.data(GridRole::Raw);
            // Groups are runs, so equal keys must be adjacent in the source: keys A, A, B, A give
            // three groups, A from 0 with 2 rows, B from 2 with 1, and A from 3 with 1.
            if (m_groups.empty() || GridFilterModel::compareValues(value, key) != 0) {
                key = value;
                m_groups.push_back({value, caption + u": "_s + cell.data().toString(), row, 0, true, {}});
            }
            ++m_groups.back().count;
        }
    }
    // Footers and the row layout both read m_groups, so they follow its rebuild.
    refreshFooters();
    layRows();
}

void GridGroupModel::refreshFooters()
{
    for (Group &group : m_groups)
        group.footer = m_footerText ? m_footerText(group.first, group.count) : QHash<int, QString>();
}

void GridGroupModel::layRows()
{
    m_rows.clear();
    m_headerRows.clear();
    m_rowOfSource.clear();
    if (!grouped())
        return;
    const int sourceRows = sourceModel() ? sourceModel()->rowCount() : 0;
    m_rowOfSource.assign(size_t(sourceRows), -1);
    for (int g = 0; g < int(m_groups.size()); ++g) {
        const Group &group = m_groups[size_t(g)];
        m_headerRows.push_back(int(m_rows.size()));
        m_rows.push_back({RowKind::GroupHeader, g, -1});
        // E.g. two groups of 2 and 3 rows with the first collapsed lay out as header, footer,
        // header, three data rows, footer: m_headerRows {0, 2} and m_rowOfSource {-1, -1, 3, 4,
        // 5}.
        for (int row = group.first; group.expanded && row < group.first + group.count; ++row) {
            m_rowOfSource[size_t(row)] = int(m_rows.size());
            m_rows.push_back({RowKind::Data, g, row});
        }
        m_rows.push_back({RowKind::GroupFooter, g, -1});
    }
}

void GridGroupModel::setExpanded(int group, bool expanded)
{
    if (group < 0 || group >= int(m_groups.size()) || m_groups[size_t(group)].expanded == expanded)
        return;
    Group &target = m_groups[size_t(group)];
    // A group's data rows sit right after its header; the header's position is read before layRows
    // and does not move, since toggling only shifts the rows after it.
    const int first = m_headerRows[size_t(group)] + 1;
    const int last = first + target.count - 1;
    if (target.count == 0) {
        target.expanded = expanded;
        return;
    }
    // Views must be told before the tables change and again after they are rebuilt, hence begin,
    // then layRows, then end.
    if (expanded)
        beginInsertRows({}, first, last);
    else
        beginRemoveRows({}, first, last);
    target.expanded = expanded;
    layRows();
    if (expanded)
        endInsertRows();
    else
        endRemoveRows();
}

void GridGroupModel::setAllExpanded(bool expanded)
{
    beginResetModel();
    for (Group &group : m_groups)
        group.expanded = expanded;
    layRows();
    endResetModel();
}

RowKind GridGroupModel::rowKind(int row) const
{
    if (!grouped())
        return RowKind::Data;
    return row >= 0 && row < int(m_rows.size()) ? m_rows[size_t(row)].kind : RowKind::Data;
}

int GridGroupModel::groupOfRow(int row) const
{
    return grouped() && row >= 0 && row < int(m_rows.size()) ? m_rows[size_t(row)].group : -1;
}

int GridGroupModel::headerRow(int group) const
{
    return group >= 0 && group < int(m_headerRows.size()) ? m_headerRows[size_t(group)] : -1;
}

QModelIndex GridGroupModel::index(int row, int column, const QModelIndex &parent) const
{
    if (parent.isValid() || row < 0 || column < 0 || row >= rowCount() || column >= columnCount())
        return {};
    return createIndex(row, column);
}

QModelIndex GridGroupModel::parent(const QModelIndex &) const
{
    return {};
}

int GridGroupModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid() || !sourceModel())
        return 0;
    // When grouped, the count is every header and footer plus the data rows of expanded groups.
    return grouped() ? int(m_rows.size()) : sourceModel()->rowCount();
}

int GridGroupModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() || !sourceModel() ? 0 : sourceModel()->columnCount();
}

QModelIndex GridGroupModel::mapToSource(const QModelIndex &proxyIndex) const
{
    if (!proxyIndex.isValid() || !sourceModel())
        return {};
    if (!grouped())
        return sourceModel()->index(proxyIndex.row(), proxyIndex.column());
    const Entry &entry = m_rows[size_t(proxyIndex.row())];
    return entry.kind == RowKind::Data ? sourceModel()->index(entry.sourceRow, proxyIndex.column()) : QModelIndex();
}

QModelIndex GridGroupModel::mapFromSource(const QModelIndex &sourceIndex) const
{
    if (!sourceIndex.isValid())
        return {};
    if (!grouped())
        return index(sourceIndex.row(), sourceIndex.column());
    // A source row beyond the table, as when the source grew before a rebuild, maps to nothing.
    const int row = sourceIndex.row() < int(m_rowOfSource.size()) ? m_rowOfSource[size_t(sourceIndex.row())] : -1;
    return row >= 0 ? index(row, sourceIndex.column()) : QModelIndex();
}

QVariant GridGroupModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const RowKind kind = rowKind(index.row());
    // Data rows ask the source for every role; group rows answer only the roles below.
    if (kind == RowKind::Data)
        return sourceModel()->data(mapToSource(index), role);
    const Entry &entry = m_rows[size_t(index.row())];
    const Group &group = m_groups[size_t(entry.group)];
    switch (role) {
    case GridRole::RowKind:
        return int(kind);
    case GridRole::GroupIndex:
        return entry.group;
    case GridRole::SourceRow:
        return -1;
    case GridRole::Raw:
        return kind == RowKind::GroupHeader ? group.key : QVariant();
    case Qt::DisplayRole:
        // A footer column with no summary shows an empty string.
        return kind == RowKind::GroupHeader ? group.text : group.footer.value(index.column());
    default:
        return {};
    }
}

// Columns pass through unchanged; the base class would look for them through the first row,
// which is a group row when grouped.
QVariant GridGroupModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || !sourceModel())
        return {};
    return sourceModel()->headerData(section, orientation, role);
}

Qt::ItemFlags GridGroupModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Group rows are enabled and selectable like data rows; no row is editable.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}
