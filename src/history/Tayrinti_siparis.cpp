/*
 * Builds the order detail dialog from the shared line grid, a hidden repeat-order button and the
 * shared footer panel. Ac fills the lines and the footer record from the server. Then SepetHesapla
 * computes the totals and shows them, and calls DipDoldur, which writes the footer record and
 * sizes the window.
 */
#include "history/Tayrinti_siparis.h"

#include "history/SiparisDipPaneli.h"
#include "history/SiparisGetir.h"
#include "history/SiparisSutunlari.h"
#include "history/Yerlesim.h"
#include "model/TSonucBilgisi.h"
#include "widgets/DataGrid.h"

#include <QEvent>
#include <QTableView>
#include <QPushButton>
#include <QVBoxLayout>

namespace history {

Tayrinti_siparis::Tayrinti_siparis(QWidget *owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("Tayrinti_siparis"));
    setWindowTitle(QStringLiteral("Sipariş Ayrıntısı"));
    auto *duzen = new QVBoxLayout(this);
    cxGrid2 = siparisSatirGridi(this, SatirListesi::SiparisAyrintisi, m_sepet);
    duzen->addWidget(cxGrid2, 1);
    m_tekrarTusu = new QPushButton(QStringLiteral("Tekrar Sipariş Ver"), this);
    m_tekrarTusu->setObjectName(QStringLiteral("TekrarSiparisButonu"));
    // Stays hidden until setTekrarSiparis receives a callback.
    m_tekrarTusu->hide();
    duzen->addWidget(m_tekrarTusu, 0, Qt::AlignRight);
    connect(m_tekrarTusu, &QPushButton::clicked, this, &Tayrinti_siparis::TekrarSiparisVer);
    m_dip = new SiparisDipPaneli(this);
    duzen->addWidget(m_dip);
    connect(m_dip->kapatTusu(), &QPushButton::clicked, this, &QDialog::close);
    connect(m_dip->excelTusu(), &QPushButton::clicked, this, [this] { excelKaydet(*cxGrid2, this, m_dosyaSor); });
    // The totals are still zero here, so the box reads zero until SepetHesapla runs.
    m_dip->toplamGoster(m_toplamlar);
}

Tayrinti_siparis::~Tayrinti_siparis() = default;

std::unique_ptr<Tayrinti_siparis> Tayrinti_siparis::Ac(QWidget *owner, Connection &bagc,
                                                       const TSonucBilgisi &sbilgi, int idno)
{
    auto pencere = std::make_unique<Tayrinti_siparis>(owner);
    SiparisAyrintiGetir(bagc, sbilgi.CARINO(), idno, pencere->m_sepet);
    SiparisDipGetir(bagc, idno, pencere->m_asagi);
    pencere->SepetHesapla();
    return pencere;
}

void Tayrinti_siparis::setTekrarSiparis(TekrarSiparis tekrar)
{
    m_tekrar = std::move(tekrar);
    m_tekrarTusu->setVisible(bool(m_tekrar));
    // Extended selection lets the user pick several lines for a repeat order.
    cxGrid2->view()->setSelectionMode(QAbstractItemView::ExtendedSelection);
}

void Tayrinti_siparis::TekrarSiparisVer()
{
    QList<int> secili;
    for (const QModelIndex &i : cxGrid2->view()->selectionModel()->selectedRows()) {
        // sourceRowAt maps the view's row to the dataset's row; a negative result is skipped.
        const int row = cxGrid2->sourceRowAt(i.row());
        if (row >= 0)
            secili.append(row);
    }
    std::sort(secili.begin(), secili.end());
    // Example: rows 5 and 2 selected give [2, 5]; one selected row or none gives an empty list,
    // which is passed in place of a selection.
    if (m_tekrar)
        m_tekrar(tekrarSatirlari(m_sepet, secili.size() > 1 ? secili : QList<int>{}));
}

void Tayrinti_siparis::SepetHesapla()
{
    m_toplamlar = siparisToplamlari(m_sepet);
    m_dip->toplamGoster(m_toplamlar);
    DipDoldur();
}

void Tayrinti_siparis::DipDoldur()
{
    m_dip->dipGoster(m_asagi, true);
    ekranaYay(*this);
}

bool Tayrinti_siparis::eventFilter(QObject *watched, QEvent *event)
{
    // This works because siparisSatirGridi installed this dialog as the grid's event filter; other
    // events pass on unchanged.
    if (watched == cxGrid2 && event->type() == QEvent::Resize)
        cxGrid2->applyProportionalWidths();
    return QDialog::eventFilter(watched, event);
}

} // namespace history
