/*
 * Shows one item's movements in a grid whose columns come from stok_hareket::alanlar.
 * StokHareketleriGoster fetches the packet inside a frame and closes the frame; Ac then builds the
 * window, loads the packet and fits the columns, and the window runs modally. A failed open or
 * call returns without showing anything, and an unreadable packet gives an empty window.
 */
#include "history/Thareket_stok.h"

#include "history/StokHareketAlanlari.h"
#include "server/CallFrame.h"
#include "widgets/DataGrid.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace history {

Thareket_stok::Thareket_stok(QWidget *owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("Thareket_stok"));
    setWindowTitle(QStringLiteral("Stok Hareketleri"));
    resize(1857, 619);
    // On a screen narrower than that the "Kapat" button would lie beyond its edge.
    if (const QScreen *ekran = owner ? owner->screen() : QGuiApplication::primaryScreen())
        resize(size().boundedTo(ekran->availableGeometry().size()));
    auto *duzen = new QVBoxLayout(this);
    cxGrid1 = new DataGrid(this);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    QList<GridColumn> sutunlar;
    for (const stok_hareket::Alan &alan : stok_hareket::alanlar) {
        GridColumn c;
        // The field name also serves as the caption.
        c.field = c.caption = QString(alan.ad);
        c.visible = alan.gorunur;
        sutunlar.append(c);
    }
    cxGrid1->setColumns(sutunlar);
    cxGrid1->setRowHeight(40);
    cxGrid1->setHeaderHeight(40);
    cxGrid1->setFilterButtons(true);
    cxGrid1->setIncrementalSearch(true);
    cxGrid1->setIndicatorWidth(5);
    // The footer counts the MIKTAR values and averages each field in stok_hareket::ortalamalar.
    QList<GridSummary> ozet = {{QString(stok_hareket::MIKTAR), SummaryKind::Count, {}}};
    for (QLatin1StringView alan : stok_hareket::ortalamalar)
        ozet.append({QString(alan), SummaryKind::Average, {}});
    cxGrid1->setSummaries(ozet);
    // The grid is bound to m_har, so the SetData call in Ac fills it.
    cxGrid1->setDataSet(&m_har);
    duzen->addWidget(cxGrid1, 1);
    auto *tuslar = new QHBoxLayout;
    tuslar->addStretch(1);
    auto *kapat = new QPushButton(QStringLiteral("Kapat"), this);
    kapat->setObjectName(QStringLiteral("Button1"));
    tuslar->addWidget(kapat);
    duzen->addLayout(tuslar);
    connect(kapat, &QPushButton::clicked, this, &QDialog::close);
}

std::unique_ptr<Thareket_stok> Thareket_stok::Ac(QWidget *owner, const QJsonObject &packet)
{
    // The constructor is private, so windows are made only through Ac.
    std::unique_ptr<Thareket_stok> pencere(new Thareket_stok(owner));
    try {
        pencere->m_har.SetData(packet);
        pencere->cxGrid1->bestFit(); // the captions are field names, wider than a default column
    } catch (const std::exception &) {
        // an unreadable packet shows as no movements
    }
    return pencere;
}

void Thareket_stok::StokHareketleriGoster(QWidget *owner, const Connection &bagc, int carino, int stokno)
{
    QJsonObject packet;
    {
        FrameA frame(bagc, 0);
        if (!frame.opened())
            return;
        try {
            packet = frame.proxy().StokHareketVer(carino, stokno);
        } catch (const std::exception &) {
            return;
        }
    }
    // The temporary unique_ptr lives until the end of this statement, so the window is deleted
    // right after exec() returns.
    Ac(owner, packet)->exec();
}

} // namespace history
