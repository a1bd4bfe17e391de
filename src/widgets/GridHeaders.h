#pragma once

#include "widgets/GridStyles.h"

#include <QHeaderView>
#include <functional>

// The column header: captions in the header style, the sort arrow and a filter button at the
// right of each section (highlighted while that column is filtered).
class GridHeader final : public QHeaderView
{
    Q_OBJECT

public:
    GridHeader(const GridStyles *styles, QWidget *parent = nullptr);

    void setFilterButtons(bool shown);
    bool filterButtons() const { return m_filterButtons; }
    void setFilteredTest(std::function<bool(int)> filtered) { m_filtered = std::move(filtered); }
    QRect filterButtonRect(int logicalIndex) const;

signals:
    void filterButtonClicked(int logicalIndex);

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QRect buttonRect(const QRect &section) const;

    const GridStyles *m_styles;
    bool m_filterButtons = false;
    bool m_swallowRelease = false;
    std::function<bool(int)> m_filtered;
};

// The row indicator: a narrow strip left of the rows that marks the focused row.
class RowIndicator final : public QHeaderView
{
    Q_OBJECT

public:
    RowIndicator(const GridStyles *styles, QWidget *parent = nullptr);

    void setIndicatorWidth(int width);
    void setFocusedRow(int row);
    QSize sizeHint() const override;

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;

private:
    const GridStyles *m_styles;
    int m_width = 5;
    int m_focusedRow = -1;
};
