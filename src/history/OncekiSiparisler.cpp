/*
 * Shows a customer's previous orders in a grid and opens related dialogs from its row menu.
 * soncekiShow loads the list on a worker through a cloned connection and hands the reader to
 * yuklemeBitti through Await, with this widget as context. m_cari is a generation number that
 * Bosalt advances, so a load started before Bosalt is dropped when it arrives. m_bekleyen counts
 * the loads in flight, so the busy state lasts until the last one ends. The repeat-order menu item
 * and button exist only when the context supplies tekrarSiparis.
 */
#include "history/OncekiSiparisler.h"

#include "data/SayiBicimle.h"
#include "history/SiparisGetir.h"
#include "history/Tayrinti_siparis.h"
#include "history/Tbakiyesiparisler.h"
#include "history/Ttumsiparisler.h"
#include "model/TSonucBilgisi.h"
#include "server/ArkaPlanda.h"
#include "server/BaglantiKontrol.h"
#include "server/CallFrame.h"
#include "server/MessagePresenter.h"
#include "widgets/DataGrid.h"
#include "wire/columns/PreviousOrders.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace history {

namespace {

namespace cols = wire::columns::previous_orders;

// Columns are visible, offered and plain text unless told otherwise.
GridColumn kolon(QLatin1StringView field, const QString &caption, bool visible = true, bool offered = true,
                 ColumnKind kind = ColumnKind::Text)
{
    GridColumn c;
    c.field = QString(field);
    c.caption = caption;
    c.visible = visible;
    c.offered = offered;
    c.kind = kind;
    return c;
}

QList<GridColumn> oncekiKolonlari()
{
    // This order is the grid's column order. CARINO, KUR, KURTL and VERENIDNO are hidden and not
    // offered, while Cari Kod and Cari Adı are hidden but offered.
    return {kolon(cols::CARINO, {}, false, false),
            kolon(cols::IDNO, QStringLiteral("Sipariş No")),
            kolon(cols::TARIH, QStringLiteral("Tarih")),
            kolon(cols::KUR, QStringLiteral("Kur"), false, false),
            kolon(cols::KURTL, QStringLiteral("Kur TL"), false, false),
            kolon(cols::VERENIDNO, {}, false, false),
            kolon(cols::KARGO, QStringLiteral("Kargo Türü")),
            kolon(cols::TESLIM, QStringLiteral("Teslim")),
            kolon(cols::VEREN, QStringLiteral("Veren")),
            kolon(cols::CARIKOD, QStringLiteral("Cari Kod"), false),
            kolon(cols::CARIADI, QStringLiteral("Cari Adı"), false),
            kolon(cols::VERGI, QStringLiteral("Vergi Tutarı")),
            kolon(cols::NETTUTAR, QStringLiteral("Net Tutar")),
            kolon(cols::TUTAR, QStringLiteral("Tutar")),
            kolon(cols::DURUM, QStringLiteral("Durum")),
            kolon(cols::KARGOADI, QStringLiteral("Kargo Adı")),
            kolon(cols::VERENINNOTU, QStringLiteral("Verenin Notu"), true, true, ColumnKind::Memo),
            kolon(cols::ALANNOTU, QStringLiteral("Alanın Notu"), true, true, ColumnKind::Memo)};
}

// What a worker hands to the GUI thread: the reader, copied out of its proxy.
struct Yukleme {
    QJsonObject reader;
    // Starts as failed, so a frame that does not open and a call that throws both reach the
    // continuation as a failed load.
    bool basarisiz = true;
};

} // namespace

OncekiSiparisler::OncekiSiparisler(OncekiSiparislerBaglami baglam, QWidget *parent)
    : QWidget(parent)
    , m_baglam(std::move(baglam))
{
    kur();
}

OncekiSiparisler::~OncekiSiparisler() = default;

void OncekiSiparisler::kur()
{
    auto *duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    cxGrid1 = new DataGrid(this);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    cxGrid1->setColumns(oncekiKolonlari());
    GridStyles stil;
    stil.selection = stil.headerBackground; // the selected order in the header's look
    stil.selectionText = stil.headerText;
    cxGrid1->setStyles(stil);
    QFont yazi(QStringLiteral("Tahoma"));
    yazi.setPixelSize(13);
    cxGrid1->setFont(yazi);
    cxGrid1->setRowHeight(40);
    cxGrid1->setHeaderHeight(40);
    // The grid shows m_onceki, which yuklemeBitti refills in place.
    cxGrid1->setDataSet(&m_onceki);
    duzen->addWidget(cxGrid1, 1);

    auto *poponceki = new QMenu(this);
    poponceki->addAction(QStringLiteral("Siparişi İncele"), this, &OncekiSiparisler::S1Click);
    poponceki->addSeparator();
    poponceki->addAction(QStringLiteral("Sipariş Bakiyeleriniz"), this, &OncekiSiparisler::SipariBakiyeleriniz1Click);
    poponceki->addSeparator();
    poponceki->addAction(QStringLiteral("Tüm Siparişler"), this, &OncekiSiparisler::T1Click);
    cxGrid1->setRowMenu(poponceki);
    // A double-click opens the order, as the first menu item does.
    connect(cxGrid1, &DataGrid::rowDoubleClicked, this, &OncekiSiparisler::S1Click);

    auto *tuslar = new QHBoxLayout;
    tuslar->addStretch(1);
    // The repeat entry goes at the end of the menu, and its button goes before Excel Kaydet.
    if (m_baglam.tekrarSiparis) {
        poponceki->addSeparator();
        poponceki->addAction(QStringLiteral("Tekrar Sipariş Ver"), this, &OncekiSiparisler::TekrarSiparisVer);
        auto *tekrar = new QPushButton(QStringLiteral("Tekrar Sipariş Ver"), this);
        tekrar->setObjectName(QStringLiteral("TekrarSiparisButonu"));
        tuslar->addWidget(tekrar);
        connect(tekrar, &QPushButton::clicked, this, &OncekiSiparisler::TekrarSiparisVer);
    }
    auto *excel = new QPushButton(QStringLiteral("Excel Kaydet"), this);
    excel->setObjectName(QStringLiteral("Button2"));
    tuslar->addWidget(excel);
    duzen->addLayout(tuslar);
    connect(excel, &QPushButton::clicked, this, &OncekiSiparisler::ExcelKaydet);
}

void OncekiSiparisler::soncekiShow()
{
    // Counted before the worker starts; yuklemeBitti takes it back on every finish, whether the
    // load is current or stale.
    ++m_bekleyen;
    if (m_baglam.animasyon)
        m_baglam.animasyon->show();
    cxGrid1->setEnabled(false);
    // The worker uses its own cloned connection, held by a shared_ptr so that it lives as long as
    // the lambda.
    std::shared_ptr<Connection> kopya(m_baglam.bagc->CloneConnection());
    const int carino = m_baglam.sbilgi->CARINO();
    auto yukleme = std::make_shared<Yukleme>();
    // Records the generation at the start, which yuklemeBitti compares to spot a load made stale
    // by Bosalt.
    const int cari = m_cari;
    ArkaPlanda([kopya, carino, yukleme] {
        FrameA frame(*kopya, 0);
        // An unopened frame returns with basarisiz still true.
        if (!frame.opened())
            return;
        try {
            yukleme->reader = frame.proxy().OncekiSiparisler(carino);
            yukleme->basarisiz = false;
        } catch (const std::exception &) {
            // reported by the continuation as a failed load
        }
    })->Await([this, cari, yukleme] { yuklemeBitti(cari, yukleme->reader, yukleme->basarisiz); }, this);
}

void OncekiSiparisler::Bosalt()
{
    // Advancing the generation makes any load in flight be discarded when it arrives.
    ++m_cari;
    m_onceki.close();
}

void OncekiSiparisler::yuklemeBitti(int cari, const QJsonObject &reader, bool basarisiz)
{
    --m_bekleyen;
    // A stale result changes no rows and emits nothing. It only ends the busy state when no other
    // load is pending.
    if (cari != m_cari) {
        if (m_bekleyen == 0) {
            cxGrid1->setEnabled(true);
            if (m_baglam.animasyon)
                m_baglam.animasyon->hide();
        }
        return;
    }
    if (!basarisiz) {
        try {
            // copyFromReader replaces the rows, then SayiBicimle puts the money format on the
            // Float fields. A throw from either leaves the load marked failed.
            m_onceki.copyFromReader(reader);
            data::SayiBicimle(m_onceki);
        } catch (const std::exception &) {
            basarisiz = true; // the rows stay as they were
        }
    }
    cxGrid1->setEnabled(true);
    // The columns are fitted to the new rows first, then the two note columns are fixed at 200
    // over the fitted width.
    cxGrid1->bestFit();
    cxGrid1->setColumnWidth(QString(cols::VERENINNOTU), 200);
    cxGrid1->setColumnWidth(QString(cols::ALANNOTU), 200);
    // The animation hides only when no other load is still running, but the grid is enabled either
    // way.
    if (m_baglam.animasyon && m_bekleyen == 0)
        m_baglam.animasyon->hide();
    if (basarisiz)
        MesajGoster(baglantiKurulamiyorMetni(), MessageKind::Error, MessageButton::OK, MessageButton::OK);
    // Emitted for every current load, failed ones included.
    emit yuklendi();
}

void OncekiSiparisler::S1Click()
{
    // Without a focused row there is no order to open.
    if (cxGrid1->focusedRow() < 0)
        return;
    const int idno = cxGrid1->focusedValue(QString(cols::IDNO)).toInt();
    // The detail dialog gets the same repeat-order callback, which may be empty.
    const auto ayrinti = Tayrinti_siparis::Ac(window(), *m_baglam.bagc, *m_baglam.sbilgi, idno);
    ayrinti->setTekrarSiparis(m_baglam.tekrarSiparis);
    ayrinti->exec();
}

void OncekiSiparisler::SipariBakiyeleriniz1Click()
{
    Tbakiyesiparisler::SiparisBakiyeleriniz(window(), *m_baglam.bagc, *m_baglam.sbilgi);
}

void OncekiSiparisler::T1Click()
{
    Ttumsiparisler::TumSiparislerGoster(window(), *m_baglam.bagc, *m_baglam.sbilgi, 0);
}

void OncekiSiparisler::TekrarSiparisVer()
{
    if (cxGrid1->focusedRow() < 0)
        return;
    data::DataSet satirlar;
    // Fetches the lines of the focused order into a local dataset. Only a dataset that ends up
    // open is passed on as repeat lines.
    SiparisAyrintiGetir(*m_baglam.bagc, m_baglam.sbilgi->CARINO(), cxGrid1->focusedValue(QString(cols::IDNO)).toInt(),
                        satirlar);
    if (satirlar.isActive())
        m_baglam.tekrarSiparis(tekrarSatirlari(satirlar));
}

void OncekiSiparisler::ExcelKaydet()
{
    // The context's dosyaSor chooses the file; when it is empty, excelKaydet falls back to
    // excelDosyasiSor.
    excelKaydet(*cxGrid1, this, m_baglam.dosyaSor);
}

} // namespace history
