#pragma once

#include "widgets/GridStyles.h"

#include <QCache>
#include <QPixmap>
#include <QStyledItemDelegate>

class GridColumnModel;

// Paints every cell of a DataGrid by its column's kind, the group rows and the group footers.
class GridDelegate final : public QStyledItemDelegate
{
    Q_OBJECT

public:
    GridDelegate(const GridColumnModel *columns, const GridStyles *styles, QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // The picture of a picture cell, fitted into `size`; cached by content.
    QPixmap picture(const QByteArray &bytes, const QSize &size) const;

private:
    void paintBackground(QPainter *painter, const QStyleOptionViewItem &option, int row) const;
    void paintGroupHeader(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const;
    void paintGroupFooter(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const;
    void paintData(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const;

    const GridColumnModel *m_columns;
    const GridStyles *m_styles;
    mutable QCache<QString, QPixmap> m_pictures{64};
};
