/*
 * Presents a DataSet to Qt item views as a flat table and keeps the views in step with it.
 * setDataSet wires the dataset's signals to model resets and dataChanged. Each query goes through
 * live(), so while the model is frozen or detached it reports no rows, no columns and no data.
 * Cell text, raw values and header names are fetched from the dataset on each call; nothing is
 * cached here.
 */
#include "data/DataSetModel.h"

#include "data/DataSet.h"

namespace data {

DataSetModel::DataSetModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

DataSetModel::DataSetModel(DataSet *dataSet, QObject *parent)
    : QAbstractTableModel(parent)
{
    setDataSet(dataSet);
}

void DataSetModel::setDataSet(DataSet *dataSet)
{
    // The swap sits inside one model reset, so views drop every index into the old dataset before
    // the new one answers.
    beginResetModel();
    if (m_dataSet)
        disconnect(m_dataSet, nullptr, this, nullptr);
    m_dataSet = dataSet;
    // While controls are disabled the dataset sends no signals, so a model attached mid-fill would
    // miss aboutToReset; it reads the state directly and starts frozen.
    m_frozen = dataSet && dataSet->controlsDisabled();
    if (dataSet) {
        connect(dataSet, &DataSet::aboutToReset, this, [this] { freeze(true); });
        connect(dataSet, &DataSet::reset, this, [this] { freeze(false); });
        connect(dataSet, &DataSet::rowChanged, this, &DataSetModel::onRowChanged);
        connect(dataSet, &DataSet::displayFormatsChanged, this, [this] {
            if (live() && rowCount() > 0 && columnCount() > 0)
                emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
        });
        // Detaching here resets the model at once rather than leaving views on a dataset that is
        // being destroyed.
        connect(dataSet, &QObject::destroyed, this, [this] { setDataSet(nullptr); });
    }
    endResetModel();
}

// Each change is a complete reset of its own, so a view never waits between two halves while
// the dataset is refilled, possibly by another thread.
void DataSetModel::freeze(bool frozen)
{
    beginResetModel();
    m_frozen = frozen;
    endResetModel();
}

void DataSetModel::onRowChanged(int row)
{
    if (live() && row >= 0 && row < rowCount() && columnCount() > 0)
        emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

int DataSetModel::rowCount(const QModelIndex &parent) const
{
    return live() && !parent.isValid() ? m_dataSet->recordCount() : 0;
}

int DataSetModel::columnCount(const QModelIndex &parent) const
{
    // Columns also need an active dataset, so a closed dataset that keeps its fields still shows
    // an empty table.
    return live() && !parent.isValid() && m_dataSet->isActive() ? m_dataSet->fieldCount() : 0;
}

QVariant DataSetModel::data(const QModelIndex &index, int role) const
{
    if (!live() || !index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return m_dataSet->displayText(index.row(), index.column());
    case Qt::UserRole:
        return m_dataSet->value(index.row(), index.column());
    case Qt::TextAlignmentRole:
        if (const Field *field = m_dataSet->field(index.column()); field && field->isNumeric())
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    default:
        return {};
    }
}

QVariant DataSetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && live()) {
        if (const Field *field = m_dataSet->field(section))
            return field->name();
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

} // namespace data
