#pragma once

#include <QAbstractTableModel>
#include <QPointer>

namespace data {

class DataSet;

// A table model over a DataSet: DisplayRole gives the display text, Qt::UserRole the raw value,
// the horizontal header the field names. It follows the dataset's signals: empty while the
// dataset is being replaced or its controls are disabled, one dataChanged per posted row.
class DataSetModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit DataSetModel(QObject *parent = nullptr);
    explicit DataSetModel(DataSet *dataSet, QObject *parent = nullptr);

    DataSet *dataSet() const { return m_dataSet; }
    void setDataSet(DataSet *dataSet);
    void detach() { setDataSet(nullptr); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    bool live() const { return m_dataSet && !m_frozen; }
    void freeze(bool frozen);
    void onRowChanged(int row);

    QPointer<DataSet> m_dataSet;
    bool m_frozen = false;
};

} // namespace data
