/*
 * The reports dialog has two tabs, each a DataGrid bound to a DataSet that the dialog owns, and
 * Button1Click fills the tab that is current. yukle receives the server call as a Rapor and opens
 * the dialog's own cloned connection. It turns the two date fields into day counts with gunSayisi
 * and copies the result into the target set while the grid is detached. Ac runs the dialog as a
 * modal, maximised window that is destroyed when exec returns.
 */
#include "customers/Traporform.h"

#include "customers/RaporAc.h"
#include "customers/RaporSutunlari.h"
#include "data/SayiBicimle.h"
#include "server/CallFrame.h"
#include "server/MessagePresenter.h"
#include "widgets/DataGrid.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>

namespace customers {

namespace {

QDateEdit *tarihAlani(QWidget *parent, const char *name)
{
    auto *alan = new QDateEdit(QDate::currentDate(), parent);
    alan->setObjectName(QLatin1String(name));
    alan->setCalendarPopup(true);
    alan->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    return alan;
}

// Configures the grid before binding its data set, then adds it as a tab.
DataGrid *sekme(QTabWidget *tabs, const char *name, const QString &caption, void (*kur)(DataGrid &),
                data::DataSet &veri)
{
    auto *grid = new DataGrid(tabs);
    grid->setObjectName(QLatin1String(name));
    kur(*grid);
    grid->setDataSet(&veri);
    tabs->addTab(grid, caption);
    return grid;
}

} // namespace

Traporform::Traporform(const Connection &bagc, const TSonucBilgisi &sbilgi, QWidget *owner)
    : QDialog(owner)
    , m_bag(bagc.CloneConnection())
{
    // Kopyala fills the dialog's own record from sbilgi, and each server call later sends a fresh
    // copy of that record.
    m_sbilgi.Kopyala(sbilgi);
    setObjectName(QStringLiteral("raporform"));
    setWindowTitle(QStringLiteral("Raporlar"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    auto *duzen = new QVBoxLayout(this);
    auto *ust = new QHBoxLayout;
    tarih1 = tarihAlani(this, "tarih1");
    tarih2 = tarihAlani(this, "tarih2");
    Button1 = new QPushButton(QStringLiteral("Göster"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    ust->addWidget(new QLabel(QStringLiteral("Tarihler"), this));
    ust->addWidget(tarih1);
    ust->addWidget(tarih2);
    ust->addWidget(Button1);
    ust->addStretch(1);
    duzen->addLayout(ust);

    sPageControl1 = new QTabWidget(this);
    m_siparisGridi = sekme(sPageControl1, "tabsiparis", QStringLiteral("Alınan Siparişler"), siparisGridiKur, m_siparis);
    m_stokGridi = sekme(sPageControl1, "tabstok", QStringLiteral("Satılan Stoklar"), stokGridiKur, m_stok);
    duzen->addWidget(sPageControl1, 1);
    connect(Button1, &QPushButton::clicked, this, &Traporform::Button1Click);
}

Traporform::~Traporform() = default;

void Traporform::Ac(QWidget *owner, const Connection &bagc, const TSonucBilgisi &sbilgi)
{
    Traporform raporform(bagc, sbilgi, owner);
    // Without a window manager maximising does nothing; the geometry still fills the screen.
    raporform.setGeometry((owner ? owner->screen() : raporform.screen())->availableGeometry());
    raporform.setWindowState(Qt::WindowMaximized);
    raporform.exec();
}

void Traporform::Button1Click()
{
    // Only the current tab is reloaded; the other tab keeps what it last showed.
    if (sPageControl1->currentWidget() == m_siparisGridi) {
        yukle(*m_siparisGridi, m_siparis, [this](TServerMethods1Client &proxy, double t1, double t2) -> const data::PacketJson & {
            return proxy.RaporAlinanSiparisler(freshCopy(m_sbilgi), t1, t2);
        });
        return;
    }
    yukle(*m_stokGridi, m_stok, [this](TServerMethods1Client &proxy, double t1, double t2) -> const data::PacketJson & {
        return proxy.RaporEnCokSatilanStoklar(freshCopy(m_sbilgi), t1, t2);
    });
    // Focuses the first stock row after every load.
    m_stokGridi->setFocusedRow(0);
}

void Traporform::yukle(DataGrid &grid, data::DataSet &hedef, const Rapor &cagri)
{
    // Closing first means each load opens the connection anew through the frame.
    m_bag->close();
    FrameB frame(*m_bag, 0);
    if (!frame.opened())
        return; // the attempts have said why
    try {
        // Detached so the grid does not follow the data set while it is being replaced. Both the
        // error path and the normal path attach it again.
        grid.detach();
        hedef.copyFromReader(cagri(frame.proxy(), gunSayisi(tarih1->date()), gunSayisi(tarih2->date())));
        data::SayiBicimle(hedef);
    } catch (const std::exception &error) {
        grid.attach();
        MesajGoster(QString::fromUtf8(error.what()), MessageKind::Error, MessageButton::OK, MessageButton::OK);
        return;
    }
    grid.attach();
    // Collapses every group, so the order grid opens with its representative groups closed.
    grid.setAllGroupsExpanded(false);
}

} // namespace customers
