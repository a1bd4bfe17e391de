/*
 * A stock list tab used for both new and campaign stocks. Its kind picks the grid's name, columns,
 * font, server call and loading animation. Goster builds a fetch over a cloned connection and
 * hands it, with the grid and the animation, to loadTab. When loading is done, the tab caption
 * gets the row count, the grid is re-laid out for the screen width, and yuklendi is emitted.
 * Opening a row moves m_veri onto it and passes it to StokAc, and sekmeKur places a list in its
 * page of the main window.
 */
#include "catalogue/IcerikStoklari.h"

#include "cart/SepetServisi.h"
#include "catalogue/IcerikStokKolonlari.h"
#include "catalogue/StokAc.h"
#include "data/SayiBicimle.h"
#include "mainwindow/TabLoader.h"
#include "mainwindow/TForm1.h"
#include "server/CallFrame.h"
#include "widgets/DataGrid.h"
#include "widgets/GridDuzeni.h"
#include "wire/columns/StokListesi.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

namespace {

namespace k = wire::columns::stokListesi;

// The packet of the list's server call, over a copy of the main connection on the worker.
using Getir = std::function<TServerMethods1Client::Packet(TServerMethods1Client &)>;

bool listeGetir(const Connection &bagc, const Getir &getir, data::DataSet &into)
{
    // Returns true only when the frame could not be opened; after filling and formatting the
    // dataset it returns false.
    FrameA frame(bagc, 0);
    if (!frame.opened())
        return true;
    into.SetData(getir(frame.proxy()));
    data::SayiBicimle(into);
    return false;
}

} // namespace

IcerikStoklari::IcerikStoklari(Tur tur, TForm1 &form, SepetServisi &sepet, QWidget *parent)
    : QWidget(parent)
    , m_tur(tur)
    , m_form(form)
    , m_sepet(sepet)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_grid = new DataGrid(this);
    m_grid->setObjectName(tur == Tur::Yeniler ? QStringLiteral("cxGridDBTableView5")
                                              : QStringLiteral("cxGridDBTableViewkampanyali"));
    m_grid->setStyles(GridStyles());
    m_grid->setColumns(tur == Tur::Yeniler ? yeniStokKolonlari() : kampanyaliStokKolonlari());
    m_grid->setHeaderHeight(40);
    m_grid->setRowHeight(40);
    m_grid->setSummaries({{k::OEM1, SummaryKind::Count, {}}});
    QFont font = m_grid->font();
    font.setFamily(tur == Tur::Yeniler ? QStringLiteral("Tahoma") : QStringLiteral("Arial"));
    font.setPixelSize(tur == Tur::Yeniler ? 13 : 11);
    m_grid->setFont(font);
    m_grid->setDataSet(&m_veri);
    // Watched so that a resize of the grid re-lays out its columns.
    m_grid->installEventFilter(this);
    layout->addWidget(m_grid);
    connect(m_grid, &DataGrid::rowDoubleClicked, this, &IcerikStoklari::SatirAc);
}

QString IcerikStoklari::baslik() const
{
    return m_tur == Tur::Yeniler ? QStringLiteral("Yeni Stoklar") : QStringLiteral("Kampanyalı");
}

void IcerikStoklari::Goster()
{
    const int carino = m_form.sessionRecord().CARINO();
    const int musteriTipi = m_form.sessionRecord().MusteriTipi();
    // The call is chosen here, capturing the customer number and type by value, so the worker
    // never touches the form.
    Getir getir = m_tur == Tur::Yeniler
        ? Getir([carino](TServerMethods1Client &p) { return p.YenilerVer2(carino); })
        : Getir([carino, musteriTipi](TServerMethods1Client &p) { return p.KampanyaliVer2(carino, musteriTipi); });
    // Cloned on the GUI thread and kept alive by the shared pointer the fetch closure holds.
    std::shared_ptr<Connection> kopya(m_form.connection().CloneConnection());
    TabLoad load;
    load.grid = m_grid;
    load.animation = m_form.yuklemeAnimasyonu(m_tur == Tur::Yeniler ? QStringLiteral("gifyeniler")
                                                                    : QStringLiteral("gifkampanyali"));
    load.fetch = [kopya, getir](data::DataSet &into) { return listeGetir(*kopya, getir, into); };
    // The flag is ignored and the caption is written either way; for example, 25 rows give
    // "25=Yeni Stoklar".
    load.done = [this](bool) {
        m_form.sekmeBasligiYaz(parentWidget(), QString::number(m_veri.recordCount()) + u'=' + baslik());
        GridDuzenle();
        emit yuklendi();
    };
    loadTab(load, this);
}

void IcerikStoklari::GridDuzenle()
{
    // Falls back from the form's screen to the primary screen, and then to the form's own width.
    const QScreen *screen = m_form.screen() ? m_form.screen() : QGuiApplication::primaryScreen();
    orantiliDuzenle(*m_grid, screen ? screen->geometry().width() : m_form.width());
}

bool IcerikStoklari::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_grid && event->type() == QEvent::Resize && m_grid->isEnabled())
        GridDuzenle();
    return QWidget::eventFilter(watched, event);
}

void IcerikStoklari::SatirAc()
{
    if (m_grid->focusedRow() < 0)
        return;
    const int stokno = m_grid->focusedValue(k::STOK_STOKNO).toInt();
    // Moving m_veri's cursor onto the row matters, since StokAc takes the list's current row. A
    // stock number that is not found opens nothing.
    if (!m_veri.locate(k::STOK_STOKNO, stokno))
        return;
    StokAc(window(), m_sepet, m_veri,
           m_tur == Tur::Yeniler ? orders::Tstokayarinti::Kip::YeniStoklar : orders::Tstokayarinti::Kip::KampanyaliStoklar,
           stokno, m_form.sessionRecord().MusteriTipi());
}

namespace {

IcerikStoklari *sekmeKur(IcerikStoklari::Tur tur, TForm1 &form, SepetServisi &sepet, const QString &sayfaAdi,
                         const QString &rolGridi)
{
    QWidget *sayfa = form.sekmeSayfasi(sayfaAdi);
    auto *liste = new IcerikStoklari(tur, form, sepet, sayfa);
    // The list fills its page with no margins. Showing the page reloads the list, and the grid is
    // registered under its role name.
    auto *layout = new QVBoxLayout(sayfa);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(liste);
    form.setSekmeIsleyicileri(sayfa, [liste] { liste->Goster(); });
    form.setRolGridi(rolGridi, liste->grid());
    return liste;
}

} // namespace

IcerikStoklari *YeniStoklarSekmesiKur(TForm1 &form, SepetServisi &sepet)
{
    return sekmeKur(IcerikStoklari::Tur::Yeniler, form, sepet, QStringLiteral("syeniler"), rol::Yeniler);
}

IcerikStoklari *KampanyaliStoklarSekmesiKur(TForm1 &form, SepetServisi &sepet)
{
    return sekmeKur(IcerikStoklari::Tur::Kampanyali, form, sepet, QStringLiteral("skampanyali"), rol::Kampanyali);
}
