/*
 * Shows a customer's statement in a fixed-column grid. A show bumps a load counter, clones the
 * connection and fills a fresh dataset on a worker. The result comes back on the GUI thread, where
 * a stale counter drops it. A kept result gets the balance pass and number formatting before it
 * replaces the shown dataset. A double-click or the row menu opens the invoice or collection
 * behind the focused line.
 */
#include "account/CariEkstre.h"

#include "account/BakiyeHesapla.h"
#include "account/CariCagrilari.h"
#include "account/EvrakGoster.h"
#include "account/EvrakTuruBul.h"
#include "account/Kolon.h"
#include "data/SayiBicimle.h"
#include "model/TSonucBilgisi.h"
#include "server/ArkaPlanda.h"
#include "server/BaglantiKontrol.h"
#include "server/Connection.h"
#include "server/MessagePresenter.h"
#include "widgets/DataGrid.h"
#include "wire/columns/Statement.h"

#include <QMenu>
#include <QVBoxLayout>

namespace cols = wire::columns::statement;

namespace {

// The widths are fixed rather than fitted to the rows, so a long statement shows at once.
GridColumn ekstreKolonu(const QString &field, const QString &caption, int width, Qt::Alignment yatay = Qt::AlignLeft)
{
    // The header and cells share one alignment; vertical centering is always added to the
    // horizontal one.
    GridColumn c = kolon(field, caption);
    c.alignment = yatay | Qt::AlignVCenter;
    c.width = width;
    return c;
}

// CARINO and IDNO are carried but never shown; IDNO is read back by H1Click to find the document.
QList<GridColumn> ekstreKolonlari()
{
    return {
        kolon(cols::CARINO, QString(), Gorunum::Asla),
        ekstreKolonu(cols::TARIH, QStringLiteral("Tarih"), 110),
        ekstreKolonu(cols::TURADI, QStringLiteral("Tür Adı"), 210),
        ekstreKolonu(cols::EVRAK, QStringLiteral("Evrak No"), 130),
        ekstreKolonu(cols::BORC, QStringLiteral("Borç"), 130, Qt::AlignRight),
        ekstreKolonu(cols::ALACAK, QStringLiteral("Alacak"), 130, Qt::AlignRight),
        ekstreKolonu(cols::KUR, QStringLiteral("Kur"), 60),
        ekstreKolonu(cols::BAKIYE, QStringLiteral("Bakiye"), 140, Qt::AlignRight),
        ekstreKolonu(cols::D, QString(), 51, Qt::AlignHCenter),
        kolon(cols::IDNO, QString(), Gorunum::Asla),
        ekstreKolonu(cols::ACIKLAMA, QStringLiteral("Açıklama"), 360),
    };
}

} // namespace

// m_animasyon is initialised from m_baglam, which is only valid because m_baglam is declared
// first.
CariEkstre::CariEkstre(CariEkstreBaglami baglam, QWidget *parent)
    : QWidget(parent)
    , m_baglam(std::move(baglam))
    , m_animasyon(m_baglam.animasyon)
    , EKSTRE(std::make_unique<data::DataSet>())
{
    kur();
}

CariEkstre::~CariEkstre() = default;

void CariEkstre::kur()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    cxGrid4 = new DataGrid(this);
    cxGrid4->setObjectName(QStringLiteral("cxGrid4"));
    QFont yazi(QStringLiteral("Tahoma"));
    yazi.setPixelSize(15);
    cxGrid4->setFont(yazi);
    cxGrid4->setColumns(ekstreKolonlari());
    cxGrid4->setRowHeight(40);
    cxGrid4->setHeaderHeight(40);
    // The running balance reads right only in the order the server sent.
    cxGrid4->setSortingEnabled(false);
    cxGrid4->setSummaries({{QString(cols::BORC), SummaryKind::Sum, {}}, {QString(cols::ALACAK), SummaryKind::Sum, {}}});
    cxGrid4->setDataSet(EKSTRE.get());
    layout->addWidget(cxGrid4);

    auto *popekstre = new QMenu(this);
    popekstre->addAction(QStringLiteral("Hareket İncele"), this, &CariEkstre::H1Click);
    cxGrid4->setRowMenu(popekstre);
    connect(cxGrid4, &DataGrid::rowDoubleClicked, this, &CariEkstre::H1Click);
}

void CariEkstre::sccariekstreShow()
{
    // Each show takes a new number; only the load carrying the latest number may replace the
    // grid's contents.
    const int yukleme = ++m_yukleme;
    if (m_animasyon)
        m_animasyon->show();
    cxGrid4->setEnabled(false);

    // The worker fills a dataset of its own; the shown one changes only on this thread.
    auto yeni = std::make_shared<std::unique_ptr<data::DataSet>>(std::make_unique<data::DataSet>());
    // The flag starts as failure, so a worker that never reaches its assignment is reported as a
    // failed load.
    auto basarisiz = std::make_shared<bool>(true);
    // The cloned connection is shared with the worker, so it lives until the background call
    // finishes, even if this widget is gone.
    std::shared_ptr<const Connection> kopya(m_baglam.bagc->CloneConnection());
    const int carino = m_baglam.sbilgi->CARINO();
    ArkaPlanda([kopya, carino, yeni, basarisiz] { *basarisiz = CariEkstreGetir(*kopya, carino, **yeni); })
        ->Await([this, yukleme, yeni, basarisiz] { yuklemeBitti(yukleme, std::move(*yeni), *basarisiz); }, this);
}

void CariEkstre::Bosalt()
{
    // Bumping the counter makes any load still in flight stale, so its result is discarded when it
    // arrives.
    ++m_yukleme;
    EKSTRE->close();
    // A load may have disabled the grid; emptying re-enables it and hides the animation, since
    // that load will never finish visibly.
    cxGrid4->setEnabled(true);
    if (m_animasyon)
        m_animasyon->hide();
}

void CariEkstre::yuklemeBitti(int yukleme, std::unique_ptr<data::DataSet> yeni, bool basarisiz)
{
    // A load superseded by a later show or by Bosalt returns here without touching the grid or
    // signalling.
    if (yukleme != m_yukleme)
        return;
    if (!basarisiz)
        EkstreAl(std::move(yeni));
    cxGrid4->setEnabled(true);
    if (m_animasyon)
        m_animasyon->hide();
    // yuklendi is emitted before the error message, so listeners hear of the end before the modal
    // box blocks.
    emit yuklendi();
    if (basarisiz)
        MesajGoster(baglantiKurulamiyorMetni(), MessageKind::Error, MessageButton::OK, MessageButton::OK);
}

void CariEkstre::EkstreAl(std::unique_ptr<data::DataSet> yeni)
{
    // Balance and formatting run on the new dataset before any view sees it.
    BakiyeHesapla(*yeni);
    data::SayiBicimle(*yeni);
    // The old dataset is kept in eski until the function returns, so the grid is rebound before
    // the old one is freed.
    const std::unique_ptr<data::DataSet> eski = std::exchange(EKSTRE, std::move(yeni));
    cxGrid4->setDataSet(EKSTRE.get());
}

void CariEkstre::H1Click()
{
    const int row = cxGrid4->focusedRow();
    const data::Field *turadi = EKSTRE->fieldByName(cols::TURADI);
    const data::Field *idno = EKSTRE->fieldByName(cols::IDNO);
    // There is nothing to open when no row is focused or when the statement lacks the kind or id
    // field, such as after Bosalt closed it.
    if (row < 0 || !turadi || !idno)
        return;
    const int belge = EKSTRE->value(row, idno->index()).toInt();
    // The line kind text alone decides which window opens; unknown kinds do nothing.
    switch (EvrakTuruBul(EKSTRE->value(row, turadi->index()).toString())) {
    case FaturaEvraki:
        FaturaGoster(window(), *m_baglam.bagc, m_baglam.sbilgi->CARINO(), belge, m_baglam.dosyaSor);
        break;
    case TahsilatEvraki:
        TahsilatGoster(window(), *m_baglam.bagc, belge, m_baglam.dosyaSor);
        break;
    case BilinmeyenEvrak:
        break;
    }
}
