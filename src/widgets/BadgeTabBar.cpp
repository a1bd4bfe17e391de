/*
 * BadgeTabBar draws each tab itself: the style draws only the tab's frame, and the bar paints the
 * icon, the title and the count badge over it. Each caption is split by BaslikCoz into a title and
 * a count every time it is measured or painted, so only the tab text holds the count. Vertical
 * bars rotate the painter and transpose the size hint, and they never show a badge. BadgeTabWidget
 * installs this bar in its constructor, and badgeTabBar casts back to it.
 */
#include "widgets/BadgeTabBar.h"

#include "widgets/TabCaption.h"

#include <QPainter>
#include <QStyleOptionTab>
#include <QStylePainter>

using namespace Qt::StringLiterals;

namespace {

QString badgeText(int count)
{
    return u'(' + QString::number(count) + u')';
}

} // namespace

// With eliding on, the style could shorten the text before BaslikCoz sees it and lose the count.
BadgeTabBar::BadgeTabBar(QWidget *parent)
    : QTabBar(parent)
{
    // The caption's count must reach the painter whole.
    setElideMode(Qt::ElideNone);
}

QString BadgeTabBar::title(int index) const
{
    return BaslikCoz(tabText(index)).baslik;
}

int BadgeTabBar::count(int index) const
{
    return BaslikCoz(tabText(index)).sayi;
}

bool BadgeTabBar::isVertical() const
{
    switch (shape()) {
    case RoundedWest: case RoundedEast: case TriangularWest: case TriangularEast:
        return true;
    default:
        return false;
    }
}

QSize BadgeTabBar::tabSizeHint(int index) const
{
    QStyleOptionTab option;
    initStyleOption(&option, index);
    const TSonuc caption = BaslikCoz(option.text);
    const QFontMetrics metrics = fontMetrics();
    // 16 px of padding around the title. Example: with a 60 px title and a 20 px "(12)", the width
    // is 60 + 16 + 2 × 20 = 116 before any icon or style margins.
    int width = metrics.horizontalAdvance(caption.baslik) + 16;
    // The title stays centred, so the badge's room is kept on both sides.
    if (caption.sayi > 0 && !isVertical())
        width += 2 * metrics.horizontalAdvance(badgeText(caption.sayi));
    int height = metrics.height() + 16;
    if (!option.icon.isNull()) {
        // The icon adds its width plus 6 px of spacing, and the tab is at least the icon's height
        // plus 6 px.
        width += option.iconSize.width() + 6;
        height = qMax(height, option.iconSize.height() + 6);
    }
    QSize contents(width, height);
    // Vertical tabs are measured as if horizontal and then turned, so width becomes height.
    if (isVertical())
        contents.transpose();
    return style()->sizeFromContents(QStyle::CT_TabBarTab, &option, contents, this);
}

void BadgeTabBar::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionTabBarBase base;
    base.initFrom(this);
    base.shape = shape();
    base.documentMode = documentMode();
    base.rect = rect();
    painter.drawPrimitive(QStyle::PE_FrameTabBarBase, base);
    // The selected tab is drawn last so that it overlaps its neighbours, as the style expects.
    for (int i = 0; i < QTabBar::count(); ++i) {
        if (i != currentIndex())
            paintTab(painter, i);
    }
    if (currentIndex() >= 0)
        paintTab(painter, currentIndex());
}

void BadgeTabBar::paintTab(QPainter &painter, int index) const
{
    QStyleOptionTab option;
    initStyleOption(&option, index);
    // Tabs scrolled out of the bar or hidden are skipped.
    if (!option.rect.intersects(rect()) || !isTabVisible(index))
        return;
    const TSonuc caption = BaslikCoz(option.text);

    QStyleOptionTab shapeOption = option;
    // The text and icon are removed so that the style paints only the tab's shape and background.
    // This code draws the title and badge itself below.
    shapeOption.text.clear();
    shapeOption.icon = QIcon();
    style()->drawControl(QStyle::CE_TabBarTabShape, &shapeOption, &painter, this);

    const bool enabled = option.state & QStyle::State_Enabled;
    QColor textColor = tabTextColor(index);
    // A colour set per tab takes precedence; otherwise the palette's window text colour is used,
    // taking the disabled group for a disabled tab.
    if (!textColor.isValid())
        textColor = option.palette.color(enabled ? QPalette::Active : QPalette::Disabled, QPalette::WindowText);

    painter.save();
    QRect area = option.rect;
    if (isVertical()) {
        // Left tabs read upwards, right tabs downwards.
        const bool west = shape() == RoundedWest || shape() == TriangularWest;
        painter.translate(area.center() + QPoint(1, 1));
        painter.rotate(west ? -90 : 90);
        // After the rotation the rectangle is rebuilt around the origin with width and height
        // swapped, so the drawing below lays out as on a horizontal tab.
        area = QRect(-area.height() / 2, -area.width() / 2, area.height(), area.width());
    }
    QRect textRect = area;
    if (!option.icon.isNull()) {
        const QSize iconSize = option.iconSize;
        // The icon sits 3 px from the left edge and is centred vertically. The text starts just to
        // its right.
        const QRect iconRect(area.left() + 3, area.center().y() - iconSize.height() / 2 + 1,
                             iconSize.width(), iconSize.height());
        option.icon.paint(&painter, iconRect, Qt::AlignCenter, enabled ? QIcon::Normal : QIcon::Disabled);
        textRect.setLeft(iconRect.right() + 1);
    }
    textRect.adjust(0, 5, 0, -5);
    painter.setPen(textColor);
    painter.drawText(textRect, Qt::AlignCenter | Qt::TextWordWrap, caption.baslik);
    if (caption.sayi > 0 && !isVertical()) {
        painter.setPen(badgeColor());
        // The badge box reaches 3 px above and below the text box and sits 2 px in from each side,
        // anchored at the top right corner.
        painter.drawText(textRect.adjusted(2, -3, -2, 3), Qt::AlignTop | Qt::AlignRight, badgeText(caption.sayi));
    }
    painter.restore();
}

BadgeTabWidget::BadgeTabWidget(QWidget *parent)
    : QTabWidget(parent)
{
    setTabBar(new BadgeTabBar(this));
}

BadgeTabBar *BadgeTabWidget::badgeTabBar() const
{
    return static_cast<BadgeTabBar *>(tabBar());
}
