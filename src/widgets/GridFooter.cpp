/*
 * Paints footer texts, keyed by logical column, into the strip under the header, working out each
 * cell from the header's section positions on every paint. Header resizes, moves and geometry
 * changes trigger a repaint, and setTexts replaces all texts and repaints.
 */
#include "widgets/GridFooter.h"

#include "widgets/NumberFit.h"

#include <QHeaderView>
#include <QPainter>

GridFooter::GridFooter(const GridStyles *styles, QHeaderView *header, QWidget *parent)
    : QWidget(parent)
    , m_styles(styles)
    , m_header(header)
{
    connect(header, &QHeaderView::sectionResized, this, qOverload<>(&QWidget::update));
    connect(header, &QHeaderView::sectionMoved, this, qOverload<>(&QWidget::update));
    connect(header, &QHeaderView::geometriesChanged, this, qOverload<>(&QWidget::update));
}

void GridFooter::setTexts(const QHash<int, QString> &texts)
{
    m_texts = texts;
    update();
}

QSize GridFooter::sizeHint() const
{
    return QSize(100, fontMetrics().height() + 12);
}

void GridFooter::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_styles->footerBackground);
    painter.setPen(m_styles->text);
    // Where the header's sections start, relative to this row, and how far the columns in view reach
    // (not under the rows' scroll bar).
    const int offset = m_header->mapTo(window(), QPoint()).x() - mapTo(window(), QPoint()).x();
    const int inViewRight = offset + m_header->width() - 1;
    for (auto it = m_texts.cbegin(); it != m_texts.cend(); ++it) {
        const int column = it.key();
        if (m_header->isSectionHidden(column))
            continue;
        // The section position already includes the horizontal scroll.
        const QRect cell(offset + m_header->sectionViewportPosition(column), 0, m_header->sectionSize(column), height());
        const QRect area = partInView(cell.adjusted(4, 0, -4, 0), offset, inViewRight);
        if (area.width() > 0)
            painter.drawText(area, Qt::AlignRight | Qt::AlignVCenter, fitFigure(it.value(), fontMetrics(), area.width()));
    }
}
