#pragma once

#include <QList>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

class QTextDocument;

// A line of items that scrolls from right to left across the widget: the message line at the
// bottom of the window and the bottom banner. Items are simple rich text or drawn by the owner.
class Marquee final : public QWidget
{
    Q_OBJECT
public:
    using DrawItem = std::function<void(QPainter &, const QRect &)>;

    explicit Marquee(const QString &name, QWidget *parent = nullptr);
    ~Marquee() override;

    void addItem(const QString &html);
    void addDrawnItem(QSize size, DrawItem draw);
    void clear();
    int itemCount() const { return int(m_items.size()); }
    QString itemText(int index) const;

    void start();
    void stop();
    bool active() const { return m_timer.isActive(); }

    void setSpacing(int pixels) { m_spacing = pixels; }
    int spacing() const { return m_spacing; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct Item {
        QString html;
        std::shared_ptr<QTextDocument> document; // set for text items
        QSize size;
        DrawItem draw;
    };

    void step();
    int stripWidth() const;
    void layoutText(Item &item) const;

    QList<Item> m_items;
    QTimer m_timer;
    int m_spacing = 5;
    int m_offset = 0; // how far the strip has moved in from the right edge
};
