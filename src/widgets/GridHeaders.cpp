/*
 * Header views for the data grid that paint every section themselves from the shared GridStyles.
 * GridHeader draws each column caption and the sort arrow. When switched on, it also draws a
 * filter button at the section's right edge, coloured when the owner's callback reports that
 * column filtered. A left press on that button emits filterButtonClicked and its release is
 * swallowed, so the click never sorts. RowIndicator is a fixed-width vertical strip that marks the
 * row the owner last passed to setFocusedRow.
 */
#include "widgets/GridHeaders.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>

namespace {
constexpr int kButtonWidth = 14;
}

GridHeader::GridHeader(const GridStyles *styles, QWidget *parent)
    : QHeaderView(Qt::Horizontal, parent)
    , m_styles(styles)
{
    setSectionsClickable(true);
    setHighlightSections(false);
    setDefaultAlignment(Qt::AlignCenter);
}

void GridHeader::setFilterButtons(bool shown)
{
    m_filterButtons = shown;
    viewport()->update();
}

QRect GridHeader::buttonRect(const QRect &section) const
{
    // The button is 14 px wide, ends 1 px inside the section's right edge and is inset 2 px top
    // and bottom; for a section at x 100 to 199 and 24 px high it is x 184, y 2, 14 by 20.
    return QRect(section.right() - kButtonWidth - 1, section.top() + 2, kButtonWidth, section.height() - 4);
}

QRect GridHeader::filterButtonRect(int logicalIndex) const
{
    // An empty rect contains no point, so with buttons off or the column hidden mousePressEvent
    // never treats a press as a button hit.
    if (!m_filterButtons || isSectionHidden(logicalIndex))
        return {};
    // Built in viewport coordinates from the section's scrolled position, the same space as the
    // mouse positions it is tested against.
    const QRect section(sectionViewportPosition(logicalIndex), 0, sectionSize(logicalIndex), height());
    return buttonRect(section);
}

void GridHeader::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    // save and restore keep this section's pen, brush and font from leaking into the next section
    // painted.
    painter->save();
    painter->fillRect(rect, m_styles->headerBackground);
    painter->setPen(m_styles->gridLine);
    painter->drawLine(rect.topRight(), rect.bottomRight());
    QRect textRect = rect.adjusted(3, 1, -3, -1);
    if (m_filterButtons)
        textRect.setRight(buttonRect(rect).left() - 1);
    if (isSortIndicatorShown() && sortIndicatorSection() == logicalIndex) {
        // The arrow is 8 px wide at the right end of the text area, pointing up for ascending and
        // down for descending; the caption then ends 2 px left of it.
        const int x = textRect.right() - 8;
        const int y = rect.center().y();
        const QPolygon arrow = sortIndicatorOrder() == Qt::AscendingOrder
            ? QPolygon({QPoint(x, y + 3), QPoint(x + 8, y + 3), QPoint(x + 4, y - 3)})
            : QPolygon({QPoint(x, y - 3), QPoint(x + 8, y - 3), QPoint(x + 4, y + 3)});
        painter->setBrush(m_styles->headerText);
        painter->setPen(Qt::NoPen);
        painter->drawPolygon(arrow);
        textRect.setRight(x - 2);
    }
    painter->setFont(m_styles->headerFont);
    painter->setPen(m_styles->headerText);
    painter->drawText(textRect, Qt::AlignCenter | Qt::TextWordWrap,
                      model() ? model()->headerData(logicalIndex, Qt::Horizontal).toString() : QString());
    if (m_filterButtons) {
        const QRect button = buttonRect(rect);
        // With no callback set, every column counts as unfiltered.
        const bool active = m_filtered && m_filtered(logicalIndex);
        if (active)
            painter->fillRect(button, QColor(255, 200, 0));
        const QPoint c = button.center();
        painter->setPen(Qt::NoPen);
        painter->setBrush(active ? QColor(Qt::black) : m_styles->headerText);
        painter->drawPolygon(QPolygon({QPoint(c.x() - 4, c.y() - 2), QPoint(c.x() + 4, c.y() - 2), QPoint(c.x(), c.y() + 3)}));
    }
    painter->restore();
}

void GridHeader::mousePressEvent(QMouseEvent *event)
{
    const int logical = logicalIndexAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && logical >= 0 && filterButtonRect(logical).contains(event->position().toPoint())) {
        m_swallowRelease = true; // the click opens the filter, it does not sort
        emit filterButtonClicked(logical);
        return;
    }
    QHeaderView::mousePressEvent(event);
}

void GridHeader::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_swallowRelease) {
        m_swallowRelease = false;
        return;
    }
    QHeaderView::mouseReleaseEvent(event);
}

RowIndicator::RowIndicator(const GridStyles *styles, QWidget *parent)
    : QHeaderView(Qt::Vertical, parent)
    , m_styles(styles)
{
    setSectionResizeMode(QHeaderView::Fixed);
    setSectionsClickable(false);
}

void RowIndicator::setIndicatorWidth(int width)
{
    m_width = width;
    updateGeometry();
}

void RowIndicator::setFocusedRow(int row)
{
    // An unchanged row skips the repaint; -1 marks no row.
    if (row == m_focusedRow)
        return;
    m_focusedRow = row;
    viewport()->update();
}

QSize RowIndicator::sizeHint() const
{
    // Fixed: measuring section texts would walk every row of a large set.
    return QSize(m_width, 0);
}

void RowIndicator::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    painter->fillRect(rect, m_styles->indicator);
    // The mark is 8 px tall, centred: a 20 px row is inset 6 px at top and bottom.
    if (logicalIndex == m_focusedRow)
        painter->fillRect(rect.adjusted(1, rect.height() / 2 - 4, -1, -(rect.height() / 2 - 4)), m_styles->selection);
}
