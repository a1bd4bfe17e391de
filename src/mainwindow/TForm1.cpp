/*
 * The constructor builds the main window's frame. FormCreate then runs the start: it fills the
 * machine identity, points the main connection at the platform's server, signs in and starts the
 * loaders. The login's role goes into m_rol, and grids registered with setRolGridi get their
 * column rules when the role is applied, or at once afterwards (m_rolUygulandi). Tab switches run
 * per-page shown/hidden handlers keyed by page pointer. Lookups of pages, animations and menu
 * items throw std::logic_error for unknown names.
 */
#include "mainwindow/TForm1.h"

#include "mainwindow/GenelKisayollar.h"
#include "platform/Endpoints.h"
#include "platform/Identity.h"
#include "platform/Shell.h"
#include "server/MessagePresenter.h"
#include "widgets/BadgeTabBar.h"
#include "widgets/DataGrid.h"
#include "widgets/LoadingAnimation.h"
#include "widgets/Marquee.h"
#include "widgets/TabCaption.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>
#include <stdexcept>

TForm1::TForm1(QWidget *parent)
    : QMainWindow(parent)
    , sbilgi(std::make_unique<TSonucBilgisi>())
{
    setObjectName(QStringLiteral("TForm1"));
    setWindowTitle(QStringLiteral("Tolvar Otomotiv B2B Programı"));
    resize(1350, 652);

    auto *merkez = new QWidget(this);
    auto *column = new QVBoxLayout(merkez);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // These calls set the top-to-bottom order. Each builder appends to parent->layout(), so the
    // column layout must already exist.
    ustPanelKur(merkez);
    aramaCubuguKur(merkez);
    sekmeleriKur(merkez);
    durumAciklamasiKur(merkez);
    altPanelKur(merkez);
    setCentralWidget(merkez);
    // araedit only exists after aramaCubuguKur. The focus proxy and the shortcuts come last
    // because GenelKisayollariKur also needs the ssepet page.
    setFocusProxy(araedit);
    araedit->setFocus();
    GenelKisayollariKur(*this);
}

TForm1::~TForm1() = default;

bool TForm1::FormCreate()
{
    _acilisadet = 0;
    // The taskbar's name for the program. Not the application display name: that would be added
    // to the caption of every dialog ("Soru — ...").
    setWindowIconText(QStringLiteral("Tolvar Otomotiv B2B"));
    setWindowTitle(QStringLiteral("Tolvar Otomotiv B2B Programı"));
    // The message dialog sets its own text to the 15-pixel font.

    kimlikDoldur();

    // The connection is configured before GirisYap because the login dialog signs in over this
    // connection.
    bagc.setParam(QStringLiteral("HostName"), platform::serverHost());
    bagc.setParam(QStringLiteral("Port"), platform::serverPort());

    WebSite1->setText(platform::vendorWebSiteName());

    // False means the process has already been told to end, so no loader starts.
    if (!GirisYap())
        return false;
    baslangicYukle();
    return true;
}

void TForm1::kimlikDoldur()
{
    sbilgi->setBilgiSayarAdi(BilgisayarAdiAl());
    sbilgi->setBilgisayarKullanici(KullaniciAdiAl());
    sbilgi->setIcip(IcipAl());
    sbilgi->setBILGISAYARID(BilgisayarIdAl());
}

// Sets the customer button, the Raporlar item and the Kampanyalı tab from the flags, then pushes
// the column rules onto every grid registered so far. Grids registered later get their rules in
// setRolGridi, because m_rolUygulandi is now true.
void TForm1::RolUygula(int musteriTipi)
{
    m_rol = rol::rolGorunumu(musteriTipi);
    musteritus->setVisible(m_rol.baskaCariSec);
    R1->setVisible(m_rol.raporlar);
    sPageControl1->setTabVisible(sPageControl1->indexOf(skampanyali), m_rol.kampanyaSekmesi);
    m_rolUygulandi = true;
    for (auto it = m_rolGridleri.cbegin(); it != m_rolGridleri.cend(); ++it) {
        // A QPointer is null once its grid has been destroyed; such entries are skipped.
        if (it.value())
            rol::kolonKurallariniUygula(*it.value(), kolonKurallari(it.key()));
    }
}

void TForm1::setRolGridi(const QString &grid, DataGrid *view)
{
    // Registering the same name again replaces the earlier grid.
    m_rolGridleri.insert(grid, view);
    if (m_rolUygulandi)
        rol::kolonKurallariniUygula(*view, kolonKurallari(grid));
}

QList<rol::KolonKurali> TForm1::kolonKurallari(const QString &grid) const
{
    return rol::kolonKurallari(m_rol, grid);
}

void TForm1::AnaBilgiAl()
{
    kullanicilbl->setText(sbilgi->ADI());
    cariadilbl->setText(sbilgi->CariAdi());
    saticilbl->setText(sbilgi->SaticiAdi() + u" Telefonu: " + sbilgi->SaticiTelefon() + u" email: "
                       + sbilgi->SaticiMail());
}

// Without a selection dialog the customer stays the same, but the header refresh, the cariDegisti
// signal and the tab reset still run.
void TForm1::CariDegistir()
{
    if (m_cariSecimDialogu)
        m_cariSecimDialogu(this, bagc, *sbilgi);
    AnaBilgiAl();
    emit cariDegisti();
    // The stock list title is rewritten with a count of 0 through SayiliBaslik, and the tab is
    // brought to the front.
    sPageControl1->setTabText(sPageControl1->indexOf(sstoklistesi), SayiliBaslik(0, QStringLiteral("Stok Listesi")));
    sPageControl1->setCurrentWidget(sstoklistesi);
    araedit->selectAll();
    araedit->setFocus();
}

void TForm1::setSekmeIsleyicileri(QWidget *tab, std::function<void()> shown, std::function<void()> hidden)
{
    // A second call for the same page replaces both handlers.
    m_sekmeIsleyicileri.insert(tab, {std::move(shown), std::move(hidden)});
}

QWidget *TForm1::sekmeSayfasi(const QString &name) const
{
    for (int i = 0; i < sPageControl1->count(); ++i) {
        if (sPageControl1->widget(i)->objectName() == name)
            return sPageControl1->widget(i);
    }
    throw std::logic_error("The main window has no tab " + name.toStdString());
}

QWidget *TForm1::yuklemeAnimasyonu(const QString &name) const
{
    if (auto *animation = findChild<LoadingAnimation *>(name))
        return animation;
    throw std::logic_error("The main window has no loading animation " + name.toStdString());
}

QAction *TForm1::menuOgesi(const QString &name) const
{
    if (auto *item = Genelmenu->findChild<QAction *>(name))
        return item;
    throw std::logic_error("The general menu has no item " + name.toStdString());
}

void TForm1::sekmeBasligiYaz(QWidget *sayfa, const QString &text)
{
    sPageControl1->setTabText(sPageControl1->indexOf(sayfa), text);
}

void TForm1::sekmeyiAc(QWidget *sayfa)
{
    sPageControl1->setCurrentWidget(sayfa);
}

// The hidden handler of the page being left runs before the shown handler of the new page.
// m_oncekiSekme starts as the stock list page, so the first switch calls that page's hidden
// handler. Pages with no entry or an empty handler are skipped.
void TForm1::sekmeDegisti(int index)
{
    QWidget *onceki = m_oncekiSekme;
    m_oncekiSekme = sPageControl1->widget(index);
    if (auto it = m_sekmeIsleyicileri.constFind(onceki); it != m_sekmeIsleyicileri.constEnd() && it->hidden)
        it->hidden();
    if (auto it = m_sekmeIsleyicileri.constFind(m_oncekiSekme); it != m_sekmeIsleyicileri.constEnd() && it->shown)
        it->shown();
}

// Ignoring the event keeps the window open whatever the answer is.
void TForm1::closeEvent(QCloseEvent *event)
{
    // The window never closes by itself: the process ends from the question.
    event->ignore();
    FormCloseQuery();
}

void TForm1::FormCloseQuery()
{
    // Yes is the default button. Any answer other than mrYes leaves the program running.
    const int cevap = MesajGoster(QStringLiteral("Programdan Çıkmak İstiyor musunuz ?"), MessageKind::Question,
                                  MessageButton::Yes | MessageButton::No, MessageButton::Yes);
    if (cevap == mrYes)
        platform::shell().endProcess(0);
}
