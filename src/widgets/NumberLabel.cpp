/*
 * Paints a figure that is too wide for the label's room as the row of "#" given by fitNumber, and
 * leaves any other text to QLabel's own painting.
 */
#include "widgets/NumberLabel.h"

#include "widgets/NumberFit.h"

#include <QPainter>
#include <QStyle>

NumberLabel::NumberLabel(QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
}

QString NumberLabel::shownText() const
{
    // Margins are taken off on both sides; an indent is taken off only when it is positive.
    const int room = contentsRect().width() - 2 * margin() - (indent() > 0 ? indent() : 0);
    return fitNumber(text(), fontMetrics(), room);
}

void NumberLabel::paintEvent(QPaintEvent *event)
{
    const QString shown = shownText();
    if (shown == text()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    style()->drawItemText(&painter, area, int(alignment()), palette(), isEnabled(), shown, foregroundRole());
}
