#pragma once

#include "widgets/GridStyles.h"

#include <QHash>
#include <QWidget>

class QHeaderView;

// The footer row under a grid's columns: each figure right-aligned under its column, following
// the header's section positions as columns are resized, moved or scrolled.
class GridFooter final : public QWidget
{
    Q_OBJECT

public:
    GridFooter(const GridStyles *styles, QHeaderView *header, QWidget *parent = nullptr);

    void setTexts(const QHash<int, QString> &texts);
    QString text(int column) const { return m_texts.value(column); }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const GridStyles *m_styles;
    QHeaderView *m_header;
    QHash<int, QString> m_texts;
};
