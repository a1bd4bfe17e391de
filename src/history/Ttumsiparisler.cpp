/*
 * Lists a customer's order lines for one item, or for every item when stokno is 0, in a grid of
 * its own. It works over a cloned connection that it owns. TumSiparislerGoster builds the window,
 * fetches with Getir(), and only on success places it with Goster() and runs it modally. Excel
 * export and Close sit under the grid.
 */
#include "history/Ttumsiparisler.h"

#include "data/SayiBicimle.h"
#include "history/SiparisSutunlari.h"
#include "history/Yerlesim.h"
#include "server/CallFrame.h"
#include "server/MessagePresenter.h"
#include "widgets/DataGrid.h"
#include "wire/columns/OrderLines.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace history {

namespace cols = wire::columns::order_lines;

Ttumsiparisler::Ttumsiparisler(const Connection &bagc, const TSonucBilgisi &bilgi, int stokno, QWidget *owner)
    : QDialog(owner)
    , m_bagim(bagc.CloneConnection())
    , m_stokno(stokno)
{
    m_bilgi.Kopyala(bilgi);
    setObjectName(QStringLiteral("Ttumsiparisler"));
    setWindowTitle(QStringLiteral("Sipariş Hareketleri"));
    auto *duzen = new QVBoxLayout(this);
    cxGrid2 = siparisSatirGridi(this, SatirListesi::TumSiparisler, m_bakiyesepet);
    const int tip = m_bilgi.MusteriTipi();
    // Example: type 0 calls sutunAc with false for ELDEKI and with true for DURUM; type 2 calls it
    // with true for both.
    sutunAc(*cxGrid2, QString(cols::ELDEKI), tip == 1 || tip == 2);
    sutunAc(*cxGrid2, QString(cols::DURUM), tip != 3);
    duzen->addWidget(cxGrid2, 1);

    auto *tuslar = new QHBoxLayout;
    tuslar->addStretch(1);
    auto *kapat = new QPushButton(QStringLiteral("Kapat"), this);
    auto *excel = new QPushButton(QStringLiteral("Excel Kaydet"), this);
    kapat->setObjectName(QStringLiteral("Button1"));
    excel->setObjectName(QStringLiteral("Button2"));
    tuslar->addWidget(excel);
    tuslar->addWidget(kapat);
    duzen->addLayout(tuslar);
    connect(kapat, &QPushButton::clicked, this, &QDialog::close);
    connect(excel, &QPushButton::clicked, this, [this] { excelKaydet(*cxGrid2, this, m_dosyaSor); });
}

Ttumsiparisler::~Ttumsiparisler() = default;

void Ttumsiparisler::TumSiparislerGoster(QWidget *owner, const Connection &bagc, const TSonucBilgisi &sbilgi,
                                         int stokno)
{
    Ttumsiparisler pencere(bagc, sbilgi, stokno, owner);
    if (!pencere.Getir())
        return;
    pencere.Goster();
    pencere.exec();
}

bool Ttumsiparisler::Getir()
{
    try {
        FrameC frame(*m_bagim);
        // The frame closes when the try block ends, whether the call succeeded or threw.
        m_bakiyesepet.copyFromReader(frame.proxy().TumSiparislerVer(m_bilgi.CARINO(), m_stokno));
        data::SayiBicimle(m_bakiyesepet);
        return true;
    } catch (const std::exception &error) {
        MesajGoster(QString::fromUtf8(error.what()), MessageKind::Error, MessageButton::OK, MessageButton::OK);
        return false;
    }
}

void Ttumsiparisler::Goster()
{
    // Top 50: the window goes to (50, 50) and is 100 px narrower and 150 px shorter than the
    // primary screen.
    ekranaYay(*this, 50);
}

bool Ttumsiparisler::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == cxGrid2 && event->type() == QEvent::Resize)
        cxGrid2->applyProportionalWidths(); // the columns fill the grid's width
    return QDialog::eventFilter(watched, event);
}

} // namespace history
