#pragma once

#include <QColor>
#include <QTabBar>
#include <QTabWidget>

// A tab bar whose captions may carry a count ("12=Sepet", see BaslikCoz): each tab shows its icon,
// the title centred and wrapped, and a red "(12)" badge at its top right when the count is above 0.
// Left and right tabs show the title turned and no badge. The tab's shape is the style's own, so a
// style sheet still colours it; the title uses the bar's text colour (a style sheet's `color`).
class BadgeTabBar : public QTabBar
{
    Q_OBJECT

public:
    explicit BadgeTabBar(QWidget *parent = nullptr);

    // The title a tab shows, without its count.
    QString title(int index) const;
    int count(int index) const;

    static QColor badgeColor() { return QColor(255, 0, 0); }

protected:
    void paintEvent(QPaintEvent *event) override;
    QSize tabSizeHint(int index) const override;

private:
    void paintTab(QPainter &painter, int index) const;
    bool isVertical() const;
};

// A tab widget with a BadgeTabBar; every tab widget of the program is one of these.
class BadgeTabWidget : public QTabWidget
{
    Q_OBJECT

public:
    explicit BadgeTabWidget(QWidget *parent = nullptr);
    BadgeTabBar *badgeTabBar() const;
};
