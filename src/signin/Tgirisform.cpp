/*
 * Builds the sign-in dialog's widgets in code, fills the name and password boxes from saved
 * settings, and runs each sign-in attempt in two background steps. Pressing Enter in the boxes or
 * clicking Button1 disables the button and fetches an address off the GUI thread. A second
 * background step then loads the server's session record into Bilgim. Back on the GUI thread,
 * SonAdim either retries, opens the update download, opens the request form and ends the program,
 * or accepts the dialog. Button1's enabled state is the only guard against overlapping attempts,
 * and tekrarDenensin is what enables it again.
 */
#include "signin/Tgirisform.h"

#include "messages/Tformistekyeni.h"
#include "model/TSonucBilgisi.h"
#include "platform/Endpoints.h"
#include "platform/Identity.h"
#include "platform/Shell.h"
#include "server/ArkaPlanda.h"
#include "server/CallFrame.h"
#include "server/Connection.h"
#include "server/MessagePresenter.h"
#include "signin/GirisAyarlari.h"
#include "signin/Tdosyaindir.h"
#include "widgets/GifResim.h"
#include "widgets/UpperCaseValidator.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QGraphicsDropShadowEffect>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Shown both for a name or password that differs from the server's record and for an account whose
// AKTIF is not 1, so the user cannot tell the two cases apart.
const QString kHataliGiris = QStringLiteral("Kullanıcı Adı ve Şifre Hatalı Lütfen Tekrar Deneyiniz !");

// Set on the whole dialog in kontrolleriKur, so every child without a font of its own inherits
// 13-pixel bold Tahoma.
QFont tahomaBold()
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(13);
    font.setBold(true);
    return font;
}

QLabel *kirmiziEtiket(const QString &text, const QRect &geometry, QWidget *parent)
{
    // Parented label: Qt deletes it with its parent, and the caller only keeps the pointer.
    auto *label = new QLabel(text, parent);
    label->setGeometry(geometry);
    label->setStyleSheet(QStringLiteral("color: white; background-color: rgb(226, 10, 23); font-weight: bold;"));
    return label;
}

QLineEdit *buyukHarfKutusu(const QRect &geometry, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setGeometry(geometry);
    // The validator is parented to the box, so it lives exactly as long as the box; the name box
    // and the password box are both made here.
    edit->setValidator(new UpperCaseValidator(edit));
    return edit;
}

bool enterTusu(const QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent *>(event)->key();
    // Return is the main keyboard's key and Enter the keypad's; both start the same step.
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

void uyariKutusu(const QString &text)
{
    QApplication::beep();
    ShowMessage(text);
}

} // namespace

// The pictures live in a static library: nothing would pull their resource object in otherwise.
static void kaynaklariYukle()
{
    // Q_INIT_RESOURCE cannot be used inside a namespace, which is why this helper sits outside the
    // anonymous one. The function-local static runs the registration once, however many dialogs
    // are built, using C++'s one-time initialisation of such statics.
    static const bool yuklendi = [] {
        Q_INIT_RESOURCE(signin);
        return true;
    }();
    Q_UNUSED(yuklendi);
}

Tgirisform::Tgirisform(Connection &bagim, TSonucBilgisi &Bilgim)
    : QDialog(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , bagim(&bagim)
    , Bilgim(&Bilgim)
{
    // Order matters: the resources must be registered before kontrolleriKur loads giris.png and
    // busy.gif. FormCreate must come after the widgets exist, because AyarOku writes into them.
    kaynaklariYukle();
    kontrolleriKur();
    FormCreate();
}

Tgirisform::~Tgirisform() = default;

void Tgirisform::kontrolleriKur()
{
    setObjectName(QStringLiteral("girisform"));
    setWindowTitle(QStringLiteral("Giriş"));
    setFixedSize(368, 550);
    setFont(tahomaBold());

    // Created first, so the full-size background picture sits below every later sibling in
    // stacking order.
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, 368, 550);
    Image1->setPixmap(QPixmap(QStringLiteral(":/signin/giris.png")));
    Image1->setScaledContents(true);

    RxLabel1 = new QLabel(this);
    RxLabel1->setObjectName(QStringLiteral("RxLabel1"));
    RxLabel1->setGeometry(32, 424, 321, 126);
    RxLabel1->setAlignment(Qt::AlignCenter);
    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(15);
    arial.setBold(true);
    RxLabel1->setFont(arial);
    RxLabel1->setStyleSheet(QStringLiteral("color: black; background: transparent;"));
    RxLabel1->setText(QStringLiteral("TOLVAR OTOMOTİV YEDEK PARÇA A.Ş.\n"
                                     "Organize Sanayi Bölgesi 12. Cadde No: 8\n"
                                     "Nilüfer / BURSA\n"
                                     "E-posta: b2b@tolvar.com.tr\n"
                                     "Tel: 0 (224) 411 00 00"));
    // Draws a white copy of the text one pixel down and right, with no blur; it is parented to the
    // label, so it is deleted with it.
    auto *shadow = new QGraphicsDropShadowEffect(RxLabel1);
    shadow->setColor(Qt::white);
    shadow->setOffset(1, 1);
    shadow->setBlurRadius(0);
    RxLabel1->setGraphicsEffect(shadow);

    benihatirla = new QCheckBox(QStringLiteral("Beni hatırla"), this);
    benihatirla->setObjectName(QStringLiteral("benihatirla"));
    benihatirla->move(42, 280);
    benihatirla->setStyleSheet(QStringLiteral("color: white; font-weight: bold; background: transparent;"));
    benihatirla->adjustSize();
    // Checked by default; AyarOku replaces this with the saved choice when the settings can be
    // read.
    benihatirla->setChecked(true);

    Label1 = kirmiziEtiket(QStringLiteral(" Kullanıcı Adı:"), QRect(42, 303, 104, 24), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    adi = buyukHarfKutusu(QRect(152, 303, 171, 24), this);
    adi->setObjectName(QStringLiteral("adi"));

    Label2 = kirmiziEtiket(QStringLiteral(" Şifre:"), QRect(42, 333, 104, 24), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    sifre = buyukHarfKutusu(QRect(152, 334, 171, 24), this);
    sifre->setObjectName(QStringLiteral("sifre"));
    sifre->setEchoMode(QLineEdit::Password);
    sifre->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));

    Button1 = new QPushButton(QStringLiteral("Giriş"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(46, 364, 100, 41);

    RxGIFAnimator1 = new TGifResim(this);
    RxGIFAnimator1->setObjectName(QStringLiteral("RxGIFAnimator1"));
    RxGIFAnimator1->setGeometry(168, 364, 28, 28);
    // If the resource cannot be opened, the animator gets no picture; it stays hidden and stopped
    // either way until an attempt starts.
    QFile busy(QStringLiteral(":/signin/busy.gif"));
    if (busy.open(QIODevice::ReadOnly))
        RxGIFAnimator1->resimYukle(busy.readAll());
    RxGIFAnimator1->GizleDurdur();

    Button2 = new QPushButton(QStringLiteral("Vazgeç"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(223, 364, 100, 41);

    // Enter in the boxes is handled here, never by a default button.
    for (QPushButton *button : {Button1, Button2}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    // Tab moves from Button1 to the check box, then the name box, the password box and Button2.
    setTabOrder(Button1, benihatirla);
    setTabOrder(benihatirla, adi);
    setTabOrder(adi, sifre);
    setTabOrder(sifre, Button2);

    // The filter sends Enter pressed in these two boxes to adiKeyDown and sifreKeyDown.
    adi->installEventFilter(this);
    sifre->installEventFilter(this);
    connect(Button1, &QPushButton::clicked, this, &Tgirisform::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &Tgirisform::Button2Click);
}

void Tgirisform::FormCreate()
{
    baglimi = false;
    // Read once here and copied into the background step by Devamet, so every attempt made from
    // this dialog sends the same id.
    idsi = BilgisayarIdAl();
    AyarOku();
}

QUrl Tgirisform::siteKoku()
{
    // The trailing slash lets IstekFormuAc append a page name straight onto the text: a root R
    // becomes R/ followed by the page.
    return QUrl(platform::webRoot() + u'/');
}

void Tgirisform::AyarOku()
{
    GirisAyarlari ayar;
    // If nothing can be read, the defaults from kontrolleriKur stay: the box checked and both
    // fields empty.
    if (!ayar.oku())
        return;
    benihatirla->setChecked(ayar.hatirla);
    // The boxes are filled only when the saved choice was to remember; otherwise the stored name
    // and password are left unused.
    if (benihatirla->isChecked()) {
        adi->setText(ayar.isim);
        sifre->setText(ayar.sifre);
    }
}

void Tgirisform::AyarKaydet()
{
    // Written whatever the box says: unchecked only stops the next start from filling the boxes.
    GirisAyarlari ayar;
    ayar.isim = adi->text();
    ayar.sifre = sifre->text();
    ayar.hatirla = benihatirla->isChecked();
    ayar.kaydet();
}

void Tgirisform::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Called after the base class, so focus lands on the name box each time the dialog is shown.
    adi->setFocus();
}

void Tgirisform::keyPressEvent(QKeyEvent *event)
{
    // The dialog has no cancel key: leaving it is "Vazgeç" or the close button.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool Tgirisform::eventFilter(QObject *watched, QEvent *event)
{
    // Returning true swallows the Enter press, so the line edit never receives it; every other
    // event goes on to the base filter.
    if (enterTusu(event)) {
        if (watched == adi)
            return adiKeyDown();
        if (watched == sifre)
            return sifreKeyDown();
    }
    return QDialog::eventFilter(watched, event);
}

bool Tgirisform::adiKeyDown()
{
    // A name made only of blanks counts as empty: "  " trims to "" and is refused.
    if (adi->text().trimmed().isEmpty()) {
        uyariKutusu(QStringLiteral("Lütfen kullanıcı adını giriniz !"));
        adi->selectAll();
        adi->setFocus();
        return true;
    }
    // Selecting the password first means that typing replaces whatever AyarOku filled in.
    sifre->selectAll();
    sifre->setFocus();
    return true;
}

bool Tgirisform::sifreKeyDown()
{
    if (sifre->text().trimmed().isEmpty()) {
        uyariKutusu(QStringLiteral("Lütfen kullanıcı şifresini giriniz !"));
        sifre->selectAll();
        sifre->setFocus();
        return true;
    }
    // Enter with a password is the same as clicking Button1, which is why Button1Click checks its
    // own enabled state rather than relying on the disabled button.
    Button1Click();
    return true;
}

void Tgirisform::animasyon(bool calissin)
{
    if (calissin)
        RxGIFAnimator1->GosterAnim();
    else
        RxGIFAnimator1->GizleDurdur();
}

void Tgirisform::Button1Click()
{
    // One attempt at a time: the button stays disabled until the attempt has ended.
    if (!Button1->isEnabled())
        return;
    Button1->setText(QStringLiteral("Bağlanıyor..."));
    Button1->setEnabled(false);

    animasyon(true);
    // Shared, so the address written by the background step is still alive when the completion
    // step reads it and passes it to Devamet.
    auto i = std::make_shared<QString>();
    ArkaPlanda([i] { *i = DisIpAl(); })->Await([this, i] {
        // The text returns to normal here, but the button stays disabled until tekrarDenensin runs
        // or the dialog ends.
        Button1->setText(QStringLiteral("Giriş!"));
        animasyon(false);
        Devamet(*i);
    }, this);
}

void Tgirisform::Button2Click()
{
    // Ends the whole process with code 0 instead of rejecting the dialog, so the opener never gets
    // a result on this path.
    platform::shell().endProcess(0);
}

QString Tgirisform::DisIpAl()
{
    return QStringLiteral("127.0.0.1");
}

void Tgirisform::Devamet(const QString &i)
{
    Bilgim->setDisip(i);
    // Set on every attempt, before the background step uses the connection.
    bagim->setParam(QStringLiteral("HostName"), platform::serverHost());
    // The background step gets plain copies of the connection pointer, the record pointer and the
    // id rather than this. It reports only through the shared flag, which SonAdim reads.
    auto dogrusonuc = std::make_shared<bool>(false);
    const Connection *bag = bagim;
    TSonucBilgisi *bilgi = Bilgim;
    const QString id = idsi;
    ArkaPlanda([dogrusonuc, bag, bilgi, id] { *dogrusonuc = BilgileriAl(*bag, *bilgi, id); })
        ->Await([this, dogrusonuc] { SonAdim(*dogrusonuc); }, this);
}

// Static, so from the background thread it can reach none of the dialog's widgets or members;
// everything it needs arrives as arguments.
bool Tgirisform::BilgileriAl(const Connection &bag, TSonucBilgisi &bilgi, const QString &idsi)
{
    try {
        // A frame that does not open, a null record or any std::exception all become false; only
        // exceptions of other types leave this function.
        FrameA frame(bag, 0);
        if (!frame.opened())
            return false;
        const TSonucBilgisi *sonuc = frame.proxy().BuyukGetir(idsi);
        if (!sonuc)
            return false;
        // The server's record is copied into bilgi first; the local identity fields below then
        // overwrite their parts of it.
        bilgi.Kopyala(*sonuc);
    } catch (const std::exception &) {
        return false;
    }
    // This workstation's own view of itself wins over the copy the server keeps.
    bilgi.setBilgiSayarAdi(BilgisayarAdiAl());
    bilgi.setBilgisayarKullanici(KullaniciAdiAl());
    bilgi.setIcip(IcipAl());
    bilgi.setBILGISAYARID(BilgisayarIdAl());
    bilgi.setDisip(DisIpAl());
    return true;
}

void Tgirisform::tekrarDenensin()
{
    Button1->setEnabled(true);
    adi->selectAll();
    adi->setFocus();
}

void Tgirisform::SonAdim(bool dogrusonuc)
{
    animasyon(false);
    // A failure to reach the server keeps the dialog open for another attempt.
    if (!dogrusonuc) {
        MesajGoster(QStringLiteral("Bağlantı Kurulamadı !"), MessageKind::Error, MessageButton::OK, MessageButton::OK);
        tekrarDenensin();
        return;
    }
    // A version other than ProgramVersiyonu (3) opens the download dialog modally; if that dialog
    // returns, the checks below still run.
    if (Bilgim->Version() != ProgramVersiyonu)
        VersiyonIndir();
    // When Varmi is false, the request form opens and the process then ends with code 0; the
    // credential check below never runs.
    if (!Bilgim->Varmi()) {
        IstekFormuAc(siteKoku());
        platform::shell().endProcess(0);
        return;
    }
    // The typed name and password must equal the record's ADI and SIFRE exactly, character for
    // character.
    if (adi->text() != Bilgim->ADI() || sifre->text() != Bilgim->SIFRE()) {
        MesajGoster(kHataliGiris, MessageKind::Warning, MessageButton::OK, MessageButton::OK);
        tekrarDenensin();
        return;
    }
    // Saved after the name and password matched but before the AKTIF check, so the settings are
    // written even when that check turns the sign-in down.
    AyarKaydet();
    if (Bilgim->AKTIF() != 1) {
        MesajGoster(kHataliGiris, MessageKind::Warning, MessageButton::OK, MessageButton::OK);
        tekrarDenensin();
        return;
    }
    // MusteriTipi 1 and 2 must pass CariSectir before the dialog is accepted; every other type is
    // accepted directly.
    if ((Bilgim->MusteriTipi() == 1 || Bilgim->MusteriTipi() == 2) && !CariSectir())
        return;
    accept();
}

void Tgirisform::VersiyonIndir()
{
    // Created on the stack and run with exec(), so this step waits until the download dialog
    // closes; the dialog is handed the same connection.
    Tdosyaindir dosyaindir(this, Bilgim->Version());
    dosyaindir.bag = bagim;
    dosyaindir.exec();
}

void Tgirisform::IstekFormuAc(const QUrl &siteRoot)
{
    Tformistekyeni form(this);
    form.setWindowTitle(QStringLiteral("Tolvar Otomotiv B2B İstek Formu"));
    // Built by joining text onto the root, so it relies on siteKoku's trailing slash; the
    // workstation id goes last.
    form.Navigate(QUrl(siteRoot.toString() + QStringLiteral("formmailgonder.aspx?carino=0&kullanici= &id=")
                       + BilgisayarIdAl()));
    form.exec();
}

bool Tgirisform::CariSectir()
{
    // The main window asks a representative for the customer right after this dialog
    // (TForm1::CariSecimiYap), where the customer selection is registered.
    return true;
}
