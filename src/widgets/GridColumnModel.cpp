/*
 * Table model of the grid's columns. Each cell is read either from a dataset model, through a
 * per-column map from field name to dataset column, or from locally held unbound rows when no
 * source is set. mapColumns rebuilds that map when the columns or the source change, and inside
 * the source's own reset. Row n here is row n of the source.
 */
#include "widgets/GridColumnModel.h"

#include "data/DataSet.h"
#include "data/DataSetModel.h"

GridColumnModel::GridColumnModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

void GridColumnModel::setColumns(const QList<GridColumn> &columns)
{
    beginResetModel();
    // Unbound rows are dropped because each one's value list is sized to the old column count.
    m_columns = columns;
    m_rows.clear();
    mapColumns();
    endResetModel();
}

int GridColumnModel::columnOf(const QString &field) const
{
    for (int i = 0; i < m_columns.size(); ++i) {
        // Matching ignores case, and an empty field never matches, so a drawn column without a
        // field gives -1.
        if (!field.isEmpty() && m_columns[i].field.compare(field, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

void GridColumnModel::setSource(data::DataSetModel *source)
{
    beginResetModel();
    if (m_source)
        disconnect(m_source, nullptr, this, nullptr);
    m_source = source;
    if (source) {
        // The source's reset is passed through, and the map is rebuilt before it ends, so views
        // never read a stale map.
        connect(source, &QAbstractItemModel::modelAboutToBeReset, this, [this] { beginResetModel(); });
        connect(source, &QAbstractItemModel::modelReset, this, [this] {
            mapColumns();
            endResetModel();
        });
        connect(source, &QAbstractItemModel::dataChanged, this, &GridColumnModel::onSourceChanged);
    }
    mapColumns();
    endResetModel();
}

data::DataSet *GridColumnModel::dataSet() const
{
    return m_source ? m_source->dataSet() : nullptr;
}

void GridColumnModel::mapColumns()
{
    m_sourceColumns.clear();
    const data::DataSet *set = dataSet();
    for (const GridColumn &column : std::as_const(m_columns)) {
        const data::Field *field = set && !column.field.isEmpty() ? set->fieldByName(column.field) : nullptr;
        m_sourceColumns.append(field ? field->index() : -1);
    }
}

void GridColumnModel::onSourceChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    // The change is widened to every grid column, since the source's columns do not line up with
    // the grid's.
    if (!m_columns.isEmpty())
        emit dataChanged(index(topLeft.row(), 0), index(bottomRight.row(), int(m_columns.size()) - 1));
}

void GridColumnModel::clearRows()
{
    if (m_rows.empty())
        return;
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

int GridColumnModel::appendRow()
{
    const int row = int(m_rows.size());
    beginInsertRows({}, row, row);
    // Each new row holds one invalid value per current column.
    m_rows.emplace_back(m_columns.size());
    endInsertRows();
    return row;
}

void GridColumnModel::setCell(int row, int column, const QVariant &value)
{
    // Writes are ignored while a source is set, and for cells out of range.
    if (m_source || row < 0 || row >= int(m_rows.size()) || column < 0 || column >= m_columns.size())
        return;
    m_rows[size_t(row)][column] = value;
    emit dataChanged(index(row, column), index(row, column));
}

QVariant GridColumnModel::raw(int row, int column) const
{
    // The row must exist; a column past the row's list gives an invalid value.
    if (!m_source)
        return m_rows[size_t(row)].value(column);
    const int sourceColumn = m_sourceColumns.value(column, -1);
    return sourceColumn >= 0 ? dataSet()->value(row, sourceColumn) : QVariant();
}

QString GridColumnModel::text(int row, int column) const
{
    const GridColumn &def = m_columns.at(column);
    if (!def.icons.isEmpty()) {
        const QVariant value = raw(row, column);
        const auto entry = def.icons.constFind(value.toInt());
        // The isValid check matters because an empty cell converts to 0; without it, an empty cell
        // would show the description of value 0.
        if (value.isValid() && entry != def.icons.cend() && !entry->description.isEmpty())
            return entry->description;
    }
    // Picture bytes give no text.
    if (def.kind == ColumnKind::Picture)
        return {};
    if (!m_source)
        return m_rows[size_t(row)].value(column).toString();
    const int sourceColumn = m_sourceColumns.value(column, -1);
    return sourceColumn >= 0 ? dataSet()->displayText(row, sourceColumn, m_locale) : QString();
}

int GridColumnModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    return m_source ? m_source->rowCount() : int(m_rows.size());
}

int GridColumnModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant GridColumnModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return text(index.row(), index.column());
    case GridRole::Raw:
        return raw(index.row(), index.column());
    case GridRole::SourceRow:
        // Each row is its own source row, since this model sits directly over the dataset's rows.
        return index.row();
    case GridRole::RowKind:
        return int(RowKind::Data);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(m_columns.at(index.column()).alignment);
    default:
        return {};
    }
}

QVariant GridColumnModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < m_columns.size())
        return m_columns[section].caption;
    return {};
}
