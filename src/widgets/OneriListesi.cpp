/*
 * Builds a suggestion popup as a framed tree list whose parent is the edit box's window, and keeps
 * it hidden until goster fills it. goster replaces all rows, leaves none chosen and places the
 * frame under the box through yerlestir. tasi and secili work on the selection, not on the current
 * item, so the owner can steer with keys while the focus stays in the box. A click reports its row
 * index through tiklandi.
 */
#include "widgets/OneriListesi.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Least popup width in pixels; yerlestir still caps it at the room right of the box.
constexpr int enAzGenislik = 720;

} // namespace

OneriListesi::OneriListesi(QLineEdit *kutu, const QStringList &basliklar)
    : QFrame(kutu->window())
    , m_kutu(kutu)
{
    setObjectName(QStringLiteral("oneriListesi"));
    setFrameShape(QFrame::Box);
    setFocusPolicy(Qt::NoFocus);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    m_liste = new QTreeWidget(this);
    m_liste->setFocusPolicy(Qt::NoFocus);
    m_liste->setRootIsDecorated(false);
    m_liste->setUniformRowHeights(true);
    m_liste->setSelectionMode(QAbstractItemView::SingleSelection);
    m_liste->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_liste->setHeaderLabels(basliklar);
    // The list never has the focus, yet its chosen row must stand out as if it had.
    QPalette renkler = m_liste->palette();
    for (QPalette::ColorRole rol : {QPalette::Highlight, QPalette::HighlightedText})
        renkler.setColor(QPalette::Inactive, rol, renkler.color(QPalette::Active, rol));
    m_liste->setPalette(renkler);
    m_liste->header()->setStretchLastSection(false);
    m_liste->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // A second column, when there is one, takes the spare width, and the rest fit their content.
    if (basliklar.size() > 1)
        m_liste->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    layout->addWidget(m_liste);
    connect(m_liste, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem *item) { emit tiklandi(m_liste->indexOfTopLevelItem(item)); });
    hide();
}

void OneriListesi::goster(const QList<OneriSatiri> &satirlar)
{
    if (satirlar.isEmpty()) {
        kapat();
        return;
    }
    // Updates stay off while the rows are replaced, so the list repaints once.
    m_liste->setUpdatesEnabled(false);
    m_liste->clear();
    QList<QTreeWidgetItem *> items;
    items.reserve(satirlar.size());
    const int son = m_liste->columnCount() - 1;
    for (const OneriSatiri &satir : satirlar) {
        auto *item = new QTreeWidgetItem(satir.metinler);
        item->setIcon(son, satir.ikon);
        items.append(item);
    }
    m_liste->addTopLevelItems(items);
    // No current item and no selection, so secili gives -1 until tasi moves.
    m_liste->setCurrentItem(nullptr);
    m_liste->clearSelection();
    m_liste->setUpdatesEnabled(true);
    yerlestir();
    show();
    raise();
}

void OneriListesi::kapat()
{
    hide();
    m_liste->clear();
}

int OneriListesi::satirSayisi() const
{
    return m_liste->topLevelItemCount();
}

int OneriListesi::secili() const
{
    const QList<QTreeWidgetItem *> secilenler = m_liste->selectedItems();
    return secilenler.isEmpty() ? -1 : m_liste->indexOfTopLevelItem(secilenler.first());
}

void OneriListesi::tasi(int adim)
{
    // From -1 with adim 1 the first row is chosen. Moving up from row 0 gives -1, so nothing is
    // chosen. Moving down stops at the last row.
    const int hedef = std::clamp(secili() + adim, -1, satirSayisi() - 1);
    m_liste->clearSelection();
    if (hedef < 0)
        return;
    QTreeWidgetItem *item = m_liste->topLevelItem(hedef);
    item->setSelected(true);
    m_liste->scrollToItem(item);
}

void OneriListesi::yerlestir()
{
    QWidget *pencere = parentWidget();
    const QPoint alt = m_kutu->mapTo(pencere, QPoint(0, m_kutu->height()));
    // The first row's height hint sizes every row, since the heights are uniform; 24 pixels is
    // used when there is no hint.
    const int satirYuksekligi = m_liste->sizeHintForRow(0) > 0 ? m_liste->sizeHintForRow(0) : 24;
    const int yukseklik = m_liste->header()->sizeHint().height() + satirYuksekligi * satirSayisi() + 6;
    const int genislik = std::min(std::max(m_kutu->width(), enAzGenislik), pencere->width() - alt.x());
    setGeometry(alt.x(), alt.y(), genislik, std::min(yukseklik, pencere->height() - alt.y()));
}
