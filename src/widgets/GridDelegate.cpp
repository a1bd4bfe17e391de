/*
 * Paints each cell by first dispatching on the row kind the model reports under GridRole::RowKind,
 * then, for data rows, on the kind of the cell's column taken from the column model. Figure values
 * in data and footer cells are kept to the horizontal part of the cell the viewport shows and
 * shortened with fitFigure to that width. Picture cells go through picture(), whose mutable cache
 * lets the const paint path store scaled results.
 */
#include "widgets/GridDelegate.h"

#include "widgets/GridColumnModel.h"
#include "widgets/NumberFit.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCryptographicHash>
#include <QImage>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

constexpr int kTextPadding = 4;
constexpr int kIconSize = 24;

// Where a figure of the view's cell may be drawn: the part of `area` the view shows across.
QRect figureArea(const QRect &area, const QWidget *view)
{
    const auto *scroll = qobject_cast<const QAbstractScrollArea *>(view);
    // A view that is not a scroll area, or no view at all, leaves the area unchanged; otherwise
    // the right bound is the viewport's last pixel column, e.g. 299 for a 300-pixel viewport.
    return scroll ? partInView(area, 0, scroll->viewport()->width() - 1) : area;
}

QRect centredSquare(const QRect &area, int side)
{
    // The side never exceeds the cell's smaller dimension: a 100x20 cell asked for 24 gets 20.
    side = qMin(side, qMin(area.width(), area.height()));
    // The +1 balances QRect::center(), which rounds toward the top-left: a cell at x 0 with width
    // 100 has centre 49, so a side of 20 spans 40..59, leaving 40 pixels on each side.
    return QRect(area.center().x() - side / 2 + 1, area.center().y() - side / 2 + 1, side, side);
}

} // namespace

GridDelegate::GridDelegate(const GridColumnModel *columns, const GridStyles *styles, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_columns(columns)
    , m_styles(styles)
{
}

void GridDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    switch (RowKind(index.data(GridRole::RowKind).toInt())) {
    case RowKind::GroupHeader:
        paintGroupHeader(painter, option, index);
        break;
    case RowKind::GroupFooter:
        paintGroupFooter(painter, option, index);
        break;
    case RowKind::Data:
        paintData(painter, option, index);
        break;
    }
}

void GridDelegate::paintBackground(QPainter *painter, const QStyleOptionViewItem &option, int row) const
{
    QColor fill = row % 2 == 0 ? m_styles->evenRow : m_styles->oddRow;
    if (option.state & QStyle::State_Selected)
        fill = m_styles->selection;
    painter->fillRect(option.rect, fill);
}

void GridDelegate::paintGroupHeader(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    painter->fillRect(option.rect, (option.state & QStyle::State_Selected) ? m_styles->selection : m_styles->groupBackground);
    // The arrow shows whether the group is open: its rows follow the header directly.
    const QModelIndex next = index.sibling(index.row() + 1, index.column());
    // A collapsed group's header is followed by its own footer, so the next row's kind tells an
    // open group from a closed one.
    const bool open = next.isValid() && RowKind(next.data(GridRole::RowKind).toInt()) == RowKind::Data;
    QStyleOption arrow;
    arrow.rect = QRect(option.rect.left() + 4, option.rect.center().y() - 5, 10, 10);
    arrow.palette = option.palette;
    arrow.palette.setColor(QPalette::ButtonText, m_styles->text);
    arrow.state = QStyle::State_Enabled;
    QApplication::style()->drawPrimitive(open ? QStyle::PE_IndicatorArrowDown : QStyle::PE_IndicatorArrowRight,
                                         &arrow, painter);
    QFont font = option.font;
    font.setBold(true);
    painter->setFont(font);
    painter->setPen(m_styles->text);
    painter->drawText(option.rect.adjusted(20, 0, -kTextPadding, 0), Qt::AlignLeft | Qt::AlignVCenter,
                      index.data().toString());
}

void GridDelegate::paintGroupFooter(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    painter->fillRect(option.rect, m_styles->footerBackground);
    painter->setPen(m_styles->text);
    // The width is zero or less when the column lies outside the viewport or is narrower than the
    // padding, and then nothing is drawn.
    const QRect area = figureArea(option.rect.adjusted(kTextPadding, 0, -kTextPadding, 0), option.widget);
    if (area.width() > 0)
        painter->drawText(area, Qt::AlignRight | Qt::AlignVCenter,
                          fitFigure(index.data().toString(), option.fontMetrics, area.width()));
}

void GridDelegate::paintData(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    paintBackground(painter, option, index.row());
    const GridColumn &column = m_columns->column(index.column());
    const bool selected = option.state & QStyle::State_Selected;
    switch (column.kind) {
    case ColumnKind::Drawn:
        // A Drawn column without a painter shows only the background; the callback gets the source
        // row, not the view row.
        if (column.painter)
            column.painter(painter, option, index.data(GridRole::SourceRow).toInt());
        return;
    case ColumnKind::StatusIcon:
    case ColumnKind::YesNoIcon:
    case ColumnKind::PictureIcon: {
        const QVariant value = index.data(GridRole::Raw);
        const auto entry = column.icons.constFind(value.toInt());
        // The validity check matters because a null value converts to 0 and would otherwise show
        // the icon stored under key 0.
        if (value.isValid() && entry != column.icons.cend() && !entry->icon.isNull())
            entry->icon.paint(painter, centredSquare(option.rect, kIconSize));
        return;
    }
    case ColumnKind::CheckBox: {
        QStyleOptionViewItem box = option;
        box.rect = centredSquare(option.rect, 16);
        // The state is rebuilt keeping only Enabled, so selection and focus do not restyle the
        // box; only a raw value of 1 is checked, and anything else, null included, is drawn
        // unchecked.
        box.state = (option.state & QStyle::State_Enabled) | (index.data(GridRole::Raw).toInt() == 1 ? QStyle::State_On : QStyle::State_Off);
        const QStyle *style = option.widget ? option.widget->style() : QApplication::style();
        style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &box, painter, option.widget);
        return;
    }
    case ColumnKind::Picture: {
        // Two pixels of margin on each side; picture() gives a null pixmap for empty bytes, an
        // empty size or undecodable data.
        const QPixmap fitted = picture(index.data(GridRole::Raw).toByteArray(), option.rect.size() - QSize(4, 4));
        if (!fitted.isNull()) {
            const QRect target(QPoint(0, 0), fitted.deviceIndependentSize().toSize());
            // The target starts at the origin and is moved so its centre meets the cell's: a 40x16
            // pixmap has centre (19,7), so in a cell centred at (50,10) it lands at 31..70 by
            // 3..18.
            painter->drawPixmap(target.translated(option.rect.center() - target.center()), fitted);
        }
        return;
    }
    default:
        break;
    }
    int flags = int(column.alignment);
    QString text = index.data().toString();
    QRect area = option.rect.adjusted(kTextPadding, 1, -kTextPadding, -1);
    if (isFigure(index.data(GridRole::Raw))) {
        area = figureArea(area, option.widget);
        if (area.width() <= 0)
            return;
        text = fitFigure(text, option.fontMetrics, area.width());
    }
    // Text columns stay on one line, cut with an ellipsis at the right; every other kind wraps
    // words instead.
    if (column.kind == ColumnKind::Text)
        text = option.fontMetrics.elidedText(text, Qt::ElideRight, area.width());
    else
        flags |= Qt::TextWordWrap;
    painter->setFont(option.font);
    painter->setPen(selected ? m_styles->selectionText : m_styles->text);
    painter->drawText(area, flags, text);
}

QPixmap GridDelegate::picture(const QByteArray &bytes, const QSize &size) const
{
    if (bytes.isEmpty() || size.isEmpty())
        return {};
    // The key joins the hex MD5 of the bytes with the target size, so one picture shown at two
    // sizes takes two entries.
    const QString key = QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex())
        + u'/' + QString::number(size.width()) + u'x' + QString::number(size.height());
    if (const QPixmap *cached = m_pictures.object(key))
        return *cached;
    const QImage image = QImage::fromData(bytes);
    if (image.isNull())
        return {};
    // Aspect ratio is kept: a 200x100 image fitted into 96x36 scales by 0.36 to 72x36.
    auto *fitted = new QPixmap(QPixmap::fromImage(image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    // QCache owns the pointer once it is inserted and may delete it on eviction, so the result is
    // copied first.
    const QPixmap result = *fitted;
    m_pictures.insert(key, fitted);
    return result;
}
