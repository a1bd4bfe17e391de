/*
 * A strip of items scrolling right to left: each 30 ms tick moves the strip 2 px, and paintEvent
 * lays the items out from the right edge minus that offset. Text items keep their own
 * QTextDocument and are laid out again when the font or palette changes. Drawn items keep the size
 * and painter callback the owner gave. The timer runs only between start and stop.
 */
#include "widgets/Marquee.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QPainter>
#include <QTextDocument>

namespace {
constexpr int stepPixels = 2;
constexpr int stepMs = 30;
} // namespace

Marquee::Marquee(const QString &name, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(name);
    m_timer.setInterval(stepMs);
    connect(&m_timer, &QTimer::timeout, this, &Marquee::step);
}

Marquee::~Marquee() = default;

void Marquee::addItem(const QString &html)
{
    Item item;
    item.html = html;
    item.document = std::make_shared<QTextDocument>();
    layoutText(item);
    m_items.append(std::move(item));
    update();
}

void Marquee::addDrawnItem(QSize size, DrawItem draw)
{
    m_items.append(Item{QString(), nullptr, size, std::move(draw)});
    update();
}

void Marquee::clear()
{
    m_items.clear();
    m_offset = 0;
    update();
}

QString Marquee::itemText(int index) const
{
    return m_items.value(index).html;
}

void Marquee::start()
{
    m_timer.start();
}

void Marquee::stop()
{
    m_timer.stop();
}

QSize Marquee::sizeHint() const
{
    int height = fontMetrics().height();
    for (const Item &item : m_items)
        height = std::max(height, item.size.height());
    return {200, height};
}

void Marquee::layoutText(Item &item) const
{
    item.document->setDefaultFont(font());
    item.document->setDocumentMargin(0);
    item.document->setHtml(item.html);
    // A text width of -1 leaves the text unwrapped, so the document's natural one-line size
    // becomes the item's size.
    item.document->setTextWidth(-1);
    item.size = item.document->size().toSize();
    const std::shared_ptr<QTextDocument> document = item.document;
    const QColor colour = palette().color(QPalette::WindowText);
    // The callback holds its own document pointer and a copy of the text colour, so the colour is
    // fixed at layout time and a palette change has to run layoutText again.
    item.draw = [document, colour](QPainter &p, const QRect &rect) {
        p.save();
        p.translate(rect.topLeft());
        QAbstractTextDocumentLayout::PaintContext context;
        context.palette.setColor(QPalette::Text, colour);
        document->documentLayout()->draw(&p, context);
        p.restore();
    };
}

void Marquee::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange) {
        for (Item &item : m_items) {
            // Drawn items have no document and keep the size and callback they were given.
            if (item.document)
                layoutText(item);
        }
        update();
    }
}

int Marquee::stripWidth() const
{
    int width = 0;
    for (const Item &item : m_items)
        width += item.size.width() + m_spacing;
    return width;
}

void Marquee::step()
{
    m_offset += stepPixels;
    // Once the last item has left at the left edge the line comes in again from the right.
    if (m_offset > width() + stripWidth())
        m_offset = 0;
    update();
}

void Marquee::paintEvent(QPaintEvent *)
{
    if (m_items.isEmpty())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    int x = width() - m_offset;
    for (const Item &item : m_items) {
        // Each item is centred vertically and drawn only when it overlaps the widget.
        const QRect rect(QPoint(x, (height() - item.size.height()) / 2), item.size);
        if (rect.right() >= 0 && rect.left() < width())
            item.draw(p, rect);
        x += item.size.width() + m_spacing;
    }
}
