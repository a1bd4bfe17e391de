/*
 * Runs the announcements tab: a three-column table in which only the picture column shows, while
 * each row's title and search text sit in hidden columns. Showing the tab starts a background load
 * on a cloned connection. When it ends, the continuation fills the rows, enables the grid again,
 * hides the animation and emits yuklendi. Double-clicking a row follows its search text through
 * AramayiIzle.
 */
#include "content/Duyurular.h"

#include "content/AramaIzle.h"
#include "content/HexCoz.h"
#include "mainwindow/TForm1.h"
#include "model/TAcilisEkranlariki.h"
#include "server/ArkaPlanda.h"
#include "server/BaglantiKontrol.h"
#include "server/CallFrame.h"
#include "server/MessagePresenter.h"

#include <QHeaderView>
#include <QLabel>
#include <QPixmap>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Column positions in the table; they must agree with the column count of 3 given in the
// constructor.
enum Kolon { DuyuruKolonu, BaslikKolonu, AramaKolonu };
// The size of each picture cell; pictures are scaled to fit inside it with their aspect ratio
// kept.
constexpr int SatirYuksekligi = 405;
constexpr int ResimGenisligi = 605;

} // namespace

// Returns false only when the frame cannot open. A null answer counts as success with nothing
// added. Rows are appended to `into`, which is not cleared first.
bool DuyurularGetir(const Connection &bagc, QList<Duyuru> &into)
{
    FrameA frame(bagc, 0);
    if (!frame.opened())
        return false;
    const TAcilisEkranlariki *ekranlar = frame.proxy().AcilisEkranlarVer2();
    if (!ekranlar)
        return true;
    for (const auto &ekran : ekranlar->Ekranlar()) {
        // An empty picture string stays empty and is not decoded.
        const QByteArray resim = ekran->Resim().isEmpty() ? QByteArray() : HexCoz(ekran->Resim());
        into.append({resim, ekran->Baslik(), ekran->Arama()});
    }
    return true;
}

Duyurular::Duyurular(TForm1 &form, QWidget *parent)
    : QWidget(parent)
    , m_form(form)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    cxGridduyuru = new QTableWidget(0, 3, this);
    cxGridduyuru->setObjectName(QStringLiteral("cxGridduyuru"));
    cxGridduyuru->horizontalHeader()->hide();
    cxGridduyuru->verticalHeader()->hide();
    // The title and search columns hold data only and are never shown.
    cxGridduyuru->setColumnHidden(BaslikKolonu, true);
    cxGridduyuru->setColumnHidden(AramaKolonu, true);
    cxGridduyuru->setColumnWidth(DuyuruKolonu, ResimGenisligi);
    cxGridduyuru->verticalHeader()->setDefaultSectionSize(SatirYuksekligi);
    cxGridduyuru->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    cxGridduyuru->setEditTriggers(QAbstractItemView::NoEditTriggers);
    cxGridduyuru->setSelectionBehavior(QAbstractItemView::SelectRows);
    cxGridduyuru->setSelectionMode(QAbstractItemView::SingleSelection);
    cxGridduyuru->setFocusPolicy(Qt::NoFocus);
    cxGridduyuru->setShowGrid(false);
    layout->addWidget(cxGridduyuru);
    connect(cxGridduyuru, &QTableWidget::cellDoubleClicked, this, &Duyurular::cxGridduyuruBandedDuyuruDblClick);
}

void Duyurular::sTabSheetduyuruShow()
{
    QWidget *gifduyuru = m_form.yuklemeAnimasyonu(QStringLiteral("gifduyuru"));
    gifduyuru->show();
    // The grid is disabled while loading, so a double-click cannot act on rows that are about to
    // be replaced.
    cxGridduyuru->setEnabled(false);
    std::shared_ptr<Connection> kopya(m_form.connection().CloneConnection());
    // The result list and the success flag are shared between the worker and the continuation; the
    // captures keep them alive until both have run.
    auto yuklenen = std::make_shared<QList<Duyuru>>();
    auto basarili = std::make_shared<bool>(false);
    // A picture that is not hexadecimal ends the load; the error reaches the general display and
    // the rows shown stay as they were.
    ArkaPlanda([kopya, yuklenen, basarili] { *basarili = DuyurularGetir(*kopya, *yuklenen); })
        ->Await([this, yuklenen, basarili, gifduyuru] {
            // On failure the rows already shown stay as they are.
            if (*basarili)
                satirlariYaz(*yuklenen);
            cxGridduyuru->setEnabled(true);
            gifduyuru->hide();
            emit yuklendi();
            // The error message comes only after the grid is enabled again and yuklendi has been
            // emitted.
            if (!*basarili)
                MesajGoster(baglantiKurulamiyorMetni(), MessageKind::Error, MessageButton::OK, MessageButton::OK);
        }, this);
}

void Duyurular::satirlariYaz(const QList<Duyuru> &duyurular)
{
    // Updates are paused during the rebuild. setRowCount(0) removes the old rows together with
    // their picture labels.
    cxGridduyuru->setUpdatesEnabled(false);
    cxGridduyuru->setRowCount(0);
    for (const Duyuru &d : duyurular) {
        const int row = cxGridduyuru->rowCount();
        cxGridduyuru->insertRow(row);
        auto *resim = new QLabel;
        resim->setAlignment(Qt::AlignCenter);
        QPixmap pixmap;
        // A picture that is empty or fails to load leaves its label blank, but the row is still
        // added.
        if (!d.resim.isEmpty() && pixmap.loadFromData(d.resim))
            resim->setPixmap(pixmap.scaled(ResimGenisligi, SatirYuksekligi, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        cxGridduyuru->setCellWidget(row, DuyuruKolonu, resim);
        cxGridduyuru->setItem(row, BaslikKolonu, new QTableWidgetItem(d.baslik));
        cxGridduyuru->setItem(row, AramaKolonu, new QTableWidgetItem(d.arama));
    }
    cxGridduyuru->setUpdatesEnabled(true);
}

// A row without an item gives an empty text, which aramaHedefi treats as Hicbiri.
QString Duyurular::arama(int row) const
{
    const QTableWidgetItem *item = cxGridduyuru->item(row, AramaKolonu);
    return item ? item->text() : QString();
}

void Duyurular::cxGridduyuruBandedDuyuruDblClick()
{
    // With no current row, a double-click does nothing.
    if (cxGridduyuru->currentRow() < 0)
        return;
    AramayiIzle(m_form, arama(cxGridduyuru->currentRow()));
}

Duyurular *DuyurularSekmesiKur(TForm1 &form)
{
    QWidget *sayfa = form.sekmeSayfasi(QStringLiteral("sTabSheetduyuru"));
    auto *duyurular = new Duyurular(form, sayfa);
    auto *layout = new QVBoxLayout(sayfa);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(duyurular);
    // The tab's handler runs a new load each time it is called.
    form.setSekmeIsleyicileri(sayfa, [duyurular] { duyurular->sTabSheetduyuruShow(); });
    return duyurular;
}
