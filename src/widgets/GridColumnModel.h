#pragma once

#include "widgets/GridColumn.h"

#include <QAbstractTableModel>
#include <QLocale>
#include <QPointer>
#include <vector>

namespace data {
class DataSet;
class DataSetModel;
}

// The grid's columns over a dataset model, found by field name, or over rows set one by one
// (unbound). Display text for filters, search and export; the raw value under GridRole::Raw.
class GridColumnModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit GridColumnModel(QObject *parent = nullptr);

    void setColumns(const QList<GridColumn> &columns);
    const QList<GridColumn> &columns() const { return m_columns; }
    const GridColumn &column(int index) const { return m_columns.at(index); }
    GridColumn &column(int index) { return m_columns[index]; }
    int columnOf(const QString &field) const;

    void setSource(data::DataSetModel *source);
    data::DataSet *dataSet() const;
    // Dataset column behind a grid column, or -1.
    int sourceColumn(int column) const { return m_sourceColumns.value(column, -1); }

    // Unbound rows (used when there is no source).
    void clearRows();
    int appendRow();
    void setCell(int row, int column, const QVariant &value);

    QVariant raw(int row, int column) const;
    QString text(int row, int column) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    void mapColumns();
    void onSourceChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight);

    QList<GridColumn> m_columns;
    QList<int> m_sourceColumns;
    QPointer<data::DataSetModel> m_source;
    std::vector<QVariantList> m_rows;
    QLocale m_locale;
};
