#pragma once

#include "widgets/GridColumn.h"

#include <QAbstractProxyModel>
#include <QHash>
#include <functional>
#include <vector>

// Lays the filtered rows out flat for the table view: without grouping one to one; grouped, each
// group as a header row, its rows while it is expanded, and a footer row with its summaries.
class GridGroupModel : public QAbstractProxyModel
{
    Q_OBJECT

public:
    struct Group {
        QVariant key;
        QString text;   // "Caption: value"
        int first = 0;  // first row of the group in the source
        int count = 0;
        bool expanded = true;
        QHash<int, QString> footer; // column → summary text
    };
    // Summary texts by column over `count` source rows from `first`.
    using FooterText = std::function<QHash<int, QString>(int first, int count)>;

    explicit GridGroupModel(QObject *parent = nullptr);

    void setSourceModel(QAbstractItemModel *source) override;
    void setGroupColumn(int column);
    int groupColumn() const { return m_groupColumn; }
    void setFooterText(FooterText footerText) { m_footerText = std::move(footerText); }

    const std::vector<Group> &groups() const { return m_groups; }
    void setExpanded(int group, bool expanded);
    void setAllExpanded(bool expanded);
    // Recomputes the group footers (after the summaries changed).
    void refreshFooters();

    RowKind rowKind(int row) const;
    int groupOfRow(int row) const;
    int headerRow(int group) const;

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex mapToSource(const QModelIndex &proxyIndex) const override;
    QModelIndex mapFromSource(const QModelIndex &sourceIndex) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    struct Entry {
        RowKind kind;
        int group;
        int sourceRow; // -1 for group rows
    };

    bool grouped() const { return m_groupColumn >= 0; }
    void buildGroups();
    void layRows();
    void connectSource();
    void beforeLayoutChange();
    void afterLayoutChange();

    int m_groupColumn = -1;
    std::vector<Group> m_groups;
    std::vector<Entry> m_rows;
    std::vector<int> m_rowOfSource;
    std::vector<int> m_headerRows;
    FooterText m_footerText;
    QList<QPersistentModelIndex> m_layoutSources;
    QModelIndexList m_layoutProxies;
    QList<QMetaObject::Connection> m_connections;
};
