/*
 * Shows a customer's open order balances in a grid, with the footer of the focused line's order
 * and the totals. The constructor copies the session info, builds the widgets in kur(), then opens
 * columns by customer type and use in acanKurallari(). The three static openers each choose a use
 * and call BakiyeAlalim(), which fetches the list, formats it, recomputes the totals and loads the
 * footer for the first row. The menu actions send their change through degistir(), which opens one
 * frame per call and turns an exception into an error box and nullopt; a reload follows.
 */
#include "history/Tbakiyesiparisler.h"

#include "widgets/GridDuzeni.h"
#include "data/SayiBicimle.h"
#include "history/BakiyeSatiri.h"
#include "history/DurumResimleri.h"
#include "history/SiparisDipPaneli.h"
#include "history/SiparisSutunlari.h"
#include "history/Tbakiyedegistir.h"
#include "history/Tfiyatdegistir.h"
#include "history/Yerlesim.h"
#include "server/CallFrame.h"
#include "server/MessagePresenter.h"
#include "widgets/DataGrid.h"
#include "wire/columns/OrderLines.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace history {

namespace {

namespace cols = wire::columns::order_lines;

// Shows the exception's own text in an error box with only an OK button.
void hata(const std::exception &error)
{
    MesajGoster(QString::fromUtf8(error.what()), MessageKind::Error, MessageButton::OK, MessageButton::OK);
}

void bilgiVer(const QString &metin, MessageKind tur = MessageKind::Information)
{
    MesajGoster(metin, tur, MessageButton::OK, MessageButton::OK);
}

// True only for Yes; `odak` picks the focused button, so delete starts on No and change starts on
// Yes.
bool sor(const QString &metin, MessageButton odak)
{
    return MesajGoster(metin, MessageKind::Question, MessageButton::Yes | MessageButton::No, odak) == mrYes;
}

} // namespace

Tbakiyesiparisler::Tbakiyesiparisler(Connection &bagim, const TSonucBilgisi &bilgi, BakiyeKullanimi kullanim,
                                     QWidget *owner)
    : QDialog(owner)
    , m_bagim(bagim)
{
    // A copy, so CariBakiyeleri can hand in a copy with a different CARINO without touching the
    // caller's info.
    m_bilgi.Kopyala(bilgi);
    kur(kullanim);
    // Runs after kur() because it needs cxGrid2 and F1 to exist.
    acanKurallari(kullanim);
}

Tbakiyesiparisler::~Tbakiyesiparisler() = default;

void Tbakiyesiparisler::kur(BakiyeKullanimi kullanim)
{
    setObjectName(QStringLiteral("Tbakiyesiparisler"));
    setWindowTitle(QStringLiteral("Bakiye Siparişler"));
    auto *duzen = new QVBoxLayout(this);
    // The grid is bound to m_bakiyesepet, so each reload of that dataset shows in the grid.
    cxGrid2 = siparisSatirGridi(this, SatirListesi::Bakiyeler, m_bakiyesepet);
    duzen->addWidget(cxGrid2, 1);
    duzen->addWidget(durumAciklamasi(this));
    m_dip = new SiparisDipPaneli(this);
    duzen->addWidget(m_dip);

    auto *menu = new QMenu(this);
    menu->addAction(QStringLiteral("Bakiyeyi Sil"), this, &Tbakiyesiparisler::B1Click);
    menu->addSeparator();
    menu->addAction(QStringLiteral("Bakiye Değiştir"), this, &Tbakiyesiparisler::B2Click);
    menu->addSeparator();
    // Hidden by default; acanKurallari shows it only for customer type 2.
    F1 = menu->addAction(QStringLiteral("Fiyat Değiştir"), this, &Tbakiyesiparisler::F1Click);
    F1->setVisible(false);
    cxGrid2->setRowMenu(menu);

    connect(cxGrid2, &DataGrid::focusedRowChanged, this, &Tbakiyesiparisler::odakDegisti);
    connect(m_dip->kapatTusu(), &QPushButton::clicked, this, &QDialog::close);
    connect(m_dip->excelTusu(), &QPushButton::clicked, this, [this] { excelKaydet(*cxGrid2, this, m_dosyaSor); });
    // In the tab use the window is embedded, so it gets no Close button.
    m_dip->kapatTusu()->setVisible(kullanim != BakiyeKullanimi::Sekme);
}

// What each opener adds to the columns and the menu, by the signed-in user's customer type.
void Tbakiyesiparisler::acanKurallari(BakiyeKullanimi kullanim)
{
    // Example: type 1 in the tab opens ELDEKI, ALINANSIPARIS and VERILENSIPARIS; type 0 in
    // customer selection opens the same three; type 3 in the modal use only calls sutunAc for
    // DURUM with false.
    const int tip = m_bilgi.MusteriTipi();
    if (tip == 2) {
        sutunAc(*cxGrid2, QString(cols::ILKFIYAT), true);
        F1->setVisible(true);
    }
    const bool temsilci = tip == 1 || tip == 2;
    if (temsilci || kullanim == BakiyeKullanimi::CariSecimi)
        sutunAc(*cxGrid2, QString(cols::ELDEKI), true);
    if ((temsilci && kullanim == BakiyeKullanimi::Sekme) || kullanim == BakiyeKullanimi::CariSecimi) {
        sutunAc(*cxGrid2, QString(cols::ALINANSIPARIS), true);
        sutunAc(*cxGrid2, QString(cols::VERILENSIPARIS), true);
    }
    if (tip == 3 && kullanim != BakiyeKullanimi::CariSecimi)
        sutunAc(*cxGrid2, QString(cols::DURUM), false);
}

void Tbakiyesiparisler::SiparisBakiyeleriniz(QWidget *owner, Connection &bagc, const TSonucBilgisi &sbilgi)
{
    // A stack object: exec() blocks, and the window is destroyed when the call returns.
    Tbakiyesiparisler pencere(bagc, sbilgi, BakiyeKullanimi::Modal, owner);
    pencere.BakiyeAlalim();
    pencere.Goster();
    pencere.exec();
}

Tbakiyesiparisler *Tbakiyesiparisler::Sekmeye(QWidget *sekme, Connection &bagc, const TSonucBilgisi &sbilgi)
{
    auto *pencere = new Tbakiyesiparisler(bagc, sbilgi, BakiyeKullanimi::Sekme, sekme);
    // Qt::Widget turns the dialog into a plain child widget, so it sits inside the tab instead of
    // in its own window.
    pencere->setWindowFlags(Qt::Widget);
    if (sekme->layout())
        sekme->layout()->addWidget(pencere);
    else
        pencere->setGeometry(sekme->rect());
    // Here the window is shown before loading; the two modal openers load first and then exec().
    pencere->show();
    pencere->BakiyeAlalim();
    return pencere;
}

void Tbakiyesiparisler::CariBakiyeleri(QWidget *owner, Connection &bagim, const TSonucBilgisi &sbilgi, int carino)
{
    TSonucBilgisi cari;
    cari.Kopyala(sbilgi);
    // Only the copy gets the chosen CARINO, so the list is that customer's and `sbilgi` is left
    // unchanged.
    cari.setCARINO(carino);
    Tbakiyesiparisler pencere(bagim, cari, BakiyeKullanimi::CariSecimi, owner);
    pencere.BakiyeAlalim();
    pencere.setWindowState(Qt::WindowMaximized);
    pencere.exec();
}

bool Tbakiyesiparisler::BakiyeAlalim()
{
    try {
        FrameC frame(m_bagim);
        // On any exception the function returns false before the totals and the footer are
        // touched.
        m_bakiyesepet.copyFromReader(frame.proxy().BakiyelerVer2(m_bilgi.CARINO()));
        data::SayiBicimle(m_bakiyesepet);
    } catch (const std::exception &error) {
        hata(error);
        return false;
    }
    // Reset so odakDegisti fetches the footer even when the first row's order is the one already
    // shown.
    m_dipIdno = -1;
    ToplamHesapla();
    if (cxGrid2->setFocusedRow(0))
        odakDegisti(0); // the first line's order, whether or not the focus moved
    return true;
}

void Tbakiyesiparisler::ToplamHesapla()
{
    // The totals are recomputed from the whole dataset on every call, not adjusted.
    m_toplamlar = siparisToplamlari(m_bakiyesepet);
    m_dip->toplamGoster(m_toplamlar);
    DipGoster();
}

void Tbakiyesiparisler::odakDegisti(int row)
{
    const auto satir = bakiyeSatiri(m_bakiyesepet, row);
    // Rows of the order whose footer is already shown need no new fetch; an empty or out-of-range
    // row does nothing.
    if (!satir || satir->idno == m_dipIdno)
        return;
    DipAl(satir->idno);
    DipGoster();
}

void Tbakiyesiparisler::DipAl(int idno)
{
    try {
        FrameC frame(m_bagim);
        const TSiparisDipAyrinti *dip = frame.proxy().SiparisAytintisiDip(0, idno);
        // A null answer gives an empty footer. m_dipIdno is set only after success, so after a
        // failed fetch the next focus change tries again.
        m_asagi.Kopyala(dip ? *dip : TSiparisDipAyrinti());
        m_dipIdno = idno;
    } catch (const std::exception &error) {
        hata(error);
    }
}

void Tbakiyesiparisler::DipGoster()
{
    m_dip->dipGoster(m_asagi, false);
}

void Tbakiyesiparisler::Goster()
{
    ekranaYay(*this);
    // ekranaYay with no top only sets the size; this then puts the left edge at 50 and keeps the
    // current vertical position.
    move(50, y());
}

std::optional<BakiyeSatiri> Tbakiyesiparisler::odakliSatir() const
{
    return bakiyeSatiri(m_bakiyesepet, cxGrid2->focusedRow());
}

std::optional<int> Tbakiyesiparisler::degistir(const std::function<int(TServerMethods1Client &)> &cagri)
{
    try {
        FrameC frame(m_bagim);
        // The lambda's int is the server's answer; the frame closes when this scope ends, whether
        // or not the call threw.
        return cagri(frame.proxy());
    } catch (const std::exception &error) {
        hata(error);
        return std::nullopt;
    }
}

void Tbakiyesiparisler::B1Click()
{
    const auto s = odakliSatir();
    // Needs a focused row and a Yes answer; the question starts on No.
    if (!s || !sor(QStringLiteral("Sipariş Bakiyesini Silmek İstiyor musunuz ?"), MessageButton::No))
        return;
    // Any server answer, even a refusal, is followed by a reload with no message; only a
    // connection error skips the reload.
    if (degistir([&](TServerMethods1Client &p) {
            return p.BakiyeDuzenle(freshCopy(m_bilgi), s->stokno, s->sepetSirano, s->siparisSirano, s->miktar,
                                   s->kalan, s->barkod);
        }))
        BakiyeAlalim();
}

void Tbakiyesiparisler::B2Click()
{
    const auto s = odakliSatir();
    if (!s || !sor(QStringLiteral("Sipariş Bakiyesini Değiştirmek İstiyor musunuz ?"), MessageButton::Yes))
        return;
    Tbakiyedegistir dialog(*s, m_bilgi.MusteriTipi(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The spin value is widened to double and passed as both of the two quantity arguments.
    const double yeni = dialog.yeniBakiye();
    const auto sonuc = degistir([&](TServerMethods1Client &p) {
        return p.BakiyeDegistir(freshCopy(m_bilgi), s->stokno, s->sepetSirano, s->siparisSirano, yeni, yeni,
                                s->barkod);
    });
    sonucuBildir(sonuc, QStringLiteral("Bakiye Değiştirildi !"), QStringLiteral("Bakiye Değiştirilemedi !"));
}

void Tbakiyesiparisler::F1Click()
{
    const auto s = odakliSatir();
    // Checks visibility again, so the action does nothing for users whose menu does not show it.
    if (!s || !F1->isVisible())
        return;
    Tfiyatdegistir dialog(s->birimFiyat, s->indirimOrani1, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const auto sonuc = degistir([&](TServerMethods1Client &p) {
        return p.BakiyeFiyatDegistir(freshCopy(m_bilgi), 0, s->sepetSirano, s->siparisSirano, s->miktar, s->miktar,
                                     s->barkod, dialog.fiyat(), dialog.iskonto());
    });
    sonucuBildir(sonuc, QStringLiteral("Fiyat Değiştirildi !"), QStringLiteral("Fiyat Değiştirilemedi !"));
}

// After a change that reached the server: the reload, then what became of it. A change the
// server refused is not announced as made.
void Tbakiyesiparisler::sonucuBildir(std::optional<int> sonuc, const QString &yapildi, const QString &yapilmadi)
{
    // nullopt means a connection error was already shown, so there is no reload and no message.
    if (!sonuc)
        return;
    BakiyeAlalim();
    // Only 1 counts as done; any other answer, such as 0, gives a warning after the reload.
    if (*sonuc == 1)
        bilgiVer(yapildi);
    else
        bilgiVer(yapilmadi, MessageKind::Warning);
}

bool Tbakiyesiparisler::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == cxGrid2 && event->type() == QEvent::Resize)
        orantiliDuzenle(*cxGrid2, QGuiApplication::primaryScreen()->geometry().width());
    return QDialog::eventFilter(watched, event);
}

} // namespace history
