// The frame of the main window, region by region from the top.
#include "mainwindow/TForm1.h"

#include "widgets/Artwork.h"
#include "widgets/BadgeTabBar.h"
#include "widgets/GifResim.h"
#include "widgets/LoadingAnimation.h"
#include "widgets/Marquee.h"
#include "widgets/UpperCaseValidator.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The object name lets findChild reach the label by name.
QLabel *label(const QString &name, const QString &text, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

// Builds a fixed 40×35 button with a 32-pixel icon and auto-raise. It never takes focus, so
// clicking it leaves keyboard focus where it was.
QToolButton *iconButton(const QString &name, const QPixmap &icon, const QString &hint, QWidget *parent)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(name);
    b->setIcon(icon);
    b->setIconSize(QSize(32, 32));
    b->setFixedSize(40, 35);
    b->setToolTip(hint);
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

} // namespace

// Builds the 100-pixel header: a 257-wide logo, a stretching grid of user, company and
// representative, a 409-wide GifResim1, and the general-menu button. The general menu itself is
// built here as well.
void TForm1::ustPanelKur(QWidget *parent)
{
    auto *ustpanel = new QWidget(parent);
    ustpanel->setObjectName(QStringLiteral("ustpanel"));
    // WA_StyledBackground lets a style sheet paint this plain QWidget's background.
    ustpanel->setAttribute(Qt::WA_StyledBackground);
    ustpanel->setFixedHeight(100);
    auto *row = new QHBoxLayout(ustpanel);
    row->setContentsMargins(0, 0, 8, 0);
    row->setSpacing(8);

    Image1 = label(QStringLiteral("Image1"), QString(), ustpanel);
    Image1->setPixmap(artwork::logo());
    Image1->setFixedSize(257, 100);
    row->addWidget(Image1);

    auto *bilgiler = new QWidget(ustpanel);
    auto *grid = new QGridLayout(bilgiler);
    grid->setContentsMargins(0, 8, 0, 8);
    grid->setHorizontalSpacing(0);
    // Of the free width, the caption column takes 18 parts and the value column 82.
    grid->setColumnStretch(0, 18);
    grid->setColumnStretch(1, 82);
    // The member addresses let one loop create each value label and store it in its field. adlar
    // is read by the same index, so both lists must keep the same order and length.
    const QList<std::pair<QString, QLabel **>> satirlar = {
        {QStringLiteral("Kullanıcı: "), &kullanicilbl},
        {QStringLiteral("Firma: "), &cariadilbl},
        {QStringLiteral("Temsilci: "), &saticilbl},
    };
    const QStringList adlar = {QStringLiteral("kullanicilbl"), QStringLiteral("cariadilbl"), QStringLiteral("saticilbl")};
    for (int i = 0; i < satirlar.size(); ++i) {
        // The captions are named Label1 to Label3, from i+1.
        auto *baslik = label(QStringLiteral("Label%1").arg(i + 1), satirlar[i].first, bilgiler);
        // The dynamic property "baslik" marks caption labels apart from value labels.
        baslik->setProperty("baslik", true);
        baslik->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QLabel *deger = label(adlar[i], QString(), bilgiler);
        deger->setTextInteractionFlags(Qt::TextSelectableByMouse);
        *satirlar[i].second = deger;
        grid->addWidget(baslik, i, 0);
        grid->addWidget(deger, i, 1);
    }
    row->addWidget(bilgiler, 1);

    GifResim1 = new TGifResim(ustpanel);
    GifResim1->setObjectName(QStringLiteral("GifResim1"));
    GifResim1->setFixedWidth(409);
    GifResim1->setAlignment(Qt::AlignCenter);
    GifResim1->setAttribute(Qt::WA_TranslucentBackground);
    row->addWidget(GifResim1);

    // The menu's parent is the window, not the button that pops it up.
    Genelmenu = new QMenu(this);
    Genelmenu->setObjectName(QStringLiteral("Genelmenu"));
    auto item = [this](const QString &name, const QString &caption) {
        QAction *a = Genelmenu->addAction(caption);
        a->setObjectName(name);
        return a;
    };
    // Hızlı Sipariş is not kept in a member. Only its object name reaches it, for example through
    // menuOgesi.
    QAction *hizliSiparis = item(QStringLiteral("HizliSiparis1"), QStringLiteral("Hızlı Sipariş"));
    Genelmenu->addSeparator();
    M1 = item(QStringLiteral("M1"), QStringLiteral("Mail Gönder"));
    Genelmenu->addSeparator();
    N4 = item(QStringLiteral("N4"), QStringLiteral("Şifre Değiştirme İsteği"));
    Genelmenu->addSeparator();
    // The text stays empty here; FormCreate sets it from the platform's site name.
    WebSite1 = item(QStringLiteral("WebSite1"), QString());
    Genelmenu->addSeparator();
    G1 = item(QStringLiteral("G1"), QStringLiteral("Çıkış"));
    Genelmenu->addSeparator();
    R1 = item(QStringLiteral("R1"), QStringLiteral("Raporlar"));
    // R1 stays hidden until RolUygula shows it for a role whose raporlar flag is set, which is
    // types 1 and 2.
    R1->setVisible(false);
    // close() goes through closeEvent, so Çıkış also asks the exit question.
    connect(G1, &QAction::triggered, this, &QWidget::close);
    connect(M1, &QAction::triggered, this, &TForm1::M1Click);
    // Passes an empty line list. Nothing opens until an opener is installed.
    connect(hizliSiparis, &QAction::triggered, this, [this] { hizliSiparisAc(); });
    connect(N4, &QAction::triggered, this, &TForm1::N4Click);
    connect(WebSite1, &QAction::triggered, this, &TForm1::WebSite1Click);

    GenelMenuButonu = new QToolButton(ustpanel);
    GenelMenuButonu->setObjectName(QStringLiteral("GenelMenuButonu"));
    GenelMenuButonu->setIcon(artwork::genelMenuIkonu());
    GenelMenuButonu->setIconSize(QSize(48, 48));
    GenelMenuButonu->setFixedSize(84, 60);
    // InstantPopup opens the menu on press instead of needing a held or arrow click.
    GenelMenuButonu->setPopupMode(QToolButton::InstantPopup);
    GenelMenuButonu->setMenu(Genelmenu);
    GenelMenuButonu->setFocusPolicy(Qt::NoFocus);
    row->addWidget(GenelMenuButonu, 0, Qt::AlignVCenter);

    parent->layout()->addWidget(ustpanel);
}

void TForm1::aramaCubuguKur(QWidget *parent)
{
    auto *panel = new QWidget(parent);
    panel->setObjectName(QStringLiteral("aramapaneli"));
    panel->setAttribute(Qt::WA_StyledBackground);
    panel->setFixedHeight(35);
    auto *row = new QHBoxLayout(panel);
    row->setContentsMargins(4, 0, 4, 0);
    row->setSpacing(4);

    araedit = new QLineEdit(panel);
    araedit->setObjectName(QStringLiteral("araedit"));
    araedit->setFixedSize(340, 31);
    araedit->setValidator(new UpperCaseValidator(araedit));
    row->addWidget(araedit);

    // Both buttons are built with the shared icon helper, so neither takes focus.
    SpeedButton2 = iconButton(QStringLiteral("SpeedButton2"), artwork::araIkonu(), QStringLiteral("Ara"), panel);
    SpeedButton1 = iconButton(QStringLiteral("SpeedButton1"), artwork::temizleIkonu(), QStringLiteral("Temizle"), panel);
    row->addWidget(SpeedButton2);
    row->addWidget(SpeedButton1);
    // These buttons emit the window's signals. StokListesiBaglanti also connects the same buttons
    // straight to the stock list.
    connect(SpeedButton2, &QToolButton::clicked, this, &TForm1::araIstendi);
    connect(SpeedButton1, &QToolButton::clicked, this, &TForm1::temizleIstendi);

    musteritus = new QToolButton(panel);
    musteritus->setObjectName(QStringLiteral("musteritus"));
    musteritus->setText(QStringLiteral("Başka Cari Seç"));
    musteritus->setFixedHeight(31);
    musteritus->setFocusPolicy(Qt::NoFocus);
    // Hidden until RolUygula shows it for a role with baskaCariSec, which is types 1 and 2.
    musteritus->hide();
    connect(musteritus, &QToolButton::clicked, this, &TForm1::CariDegistir);
    row->addWidget(musteritus);

    // Seven animations are placed left to right after the buttons. Each is given its name and
    // stored in its member through the pointer.
    const QList<std::pair<QString, LoadingAnimation **>> animasyonlar = {
        {QStringLiteral("gifstokara"), &gifstokara},   {QStringLiteral("gifyeniler"), &gifyeniler},
        {QStringLiteral("gifkampanyali"), &gifkampanyali}, {QStringLiteral("gifduyuru"), &gifduyuru},
        {QStringLiteral("gifoncekiler"), &gifoncekiler}, {QStringLiteral("gifsepet"), &gifsepet},
        {QStringLiteral("gifekstre"), &gifekstre},
    };
    for (const auto &[name, field] : animasyonlar) {
        *field = new LoadingAnimation(name, panel);
        row->addWidget(*field);
    }
    // The stretch pushes everything in the bar to the left.
    row->addStretch(1);
    parent->layout()->addWidget(panel);
}

// The object name is what sekmeSayfasi compares, and icon selects the picture from
// artwork::tabIcon.
QWidget *TForm1::sekmeEkle(const QString &name, const QString &caption, int icon)
{
    auto *tab = new QWidget(sPageControl1);
    tab->setObjectName(name);
    sPageControl1->addTab(tab, QIcon(artwork::tabIcon(icon)), caption);
    return tab;
}

void TForm1::sekmeleriKur(QWidget *parent)
{
    RxGIFAnimator2 = new TGifResim(parent);
    RxGIFAnimator2->setObjectName(QStringLiteral("RxGIFAnimator2"));
    RxGIFAnimator2->setAlignment(Qt::AlignCenter);
    // A height of 0 keeps the banner from taking space in the column.
    RxGIFAnimator2->setFixedHeight(0);
    parent->layout()->addWidget(RxGIFAnimator2);

    sPageControl1 = new BadgeTabWidget(parent);
    sPageControl1->setObjectName(QStringLiteral("sPageControl1"));
    sPageControl1->setIconSize(QSize(32, 32));
    sPageControl1->setDocumentMode(false);
    // The order of these calls gives tab indices 0 to 8, with the stock list at 0.
    sstoklistesi = sekmeEkle(QStringLiteral("sstoklistesi"), QStringLiteral("Stok Listesi"), 0);
    ssepet = sekmeEkle(QStringLiteral("ssepet"), QStringLiteral("Sepet"), 8);
    sonceki = sekmeEkle(QStringLiteral("sonceki"), QStringLiteral("Önceki Siparişler"), 3);
    sccariekstre = sekmeEkle(QStringLiteral("sccariekstre"), QStringLiteral("Cari Ekstre"), 1);
    syeniler = sekmeEkle(QStringLiteral("syeniler"), QStringLiteral("Yeni Stoklar"), 10);
    skampanyali = sekmeEkle(QStringLiteral("skampanyali"), QStringLiteral("Kampanyalı Stoklar"), 6);
    sTabSheetduyuru = sekmeEkle(QStringLiteral("sTabSheetduyuru"), QStringLiteral("Duyurular"), 5);
    sTabbakiyeler = sekmeEkle(QStringLiteral("sTabbakiyeler"), QStringLiteral("Bakiyeler"), 7);
    ss = sekmeEkle(QStringLiteral("ss"), QStringLiteral("Sanal Pos"), 12);
    // Selection is set and m_oncekiSekme seeded before the connect, so this initial choice runs no
    // handler. The first real switch then hides the stock list page.
    sPageControl1->setCurrentWidget(sstoklistesi);
    m_oncekiSekme = sstoklistesi;
    connect(sPageControl1, &QTabWidget::currentChanged, this, &TForm1::sekmeDegisti);
    parent->layout()->addWidget(sPageControl1);
}

void TForm1::durumAciklamasiKur(QWidget *parent)
{
    auto *strip = new QWidget(parent);
    strip->setObjectName(QStringLiteral("durumaciklama"));
    strip->setAttribute(Qt::WA_StyledBackground);
    // A 27-pixel legend strip follows the tabs.
    strip->setFixedHeight(27);
    auto *row = new QHBoxLayout(strip);
    row->setContentsMargins(6, 0, 6, 0);
    row->setSpacing(0);
    row->addWidget(label(QStringLiteral("durumbaslik"), QStringLiteral("Durum Açıklaması:    "), strip));
    // Each entry becomes a 24×24 status icon followed by its caption label.
    const QList<std::pair<int, QString>> durumlar = {
        {artwork::durum::StokMevcut, QStringLiteral(" Stok mevcut  ")},
        {artwork::durum::KritikSeviye, QStringLiteral(" Kritik Seviye ")},
        {artwork::durum::TelefonAciniz, QStringLiteral(" Telefon Açınız  ")},
        {artwork::durum::Yolda, QStringLiteral(" Yolda  ")},
        {artwork::durum::TedarikSurecinde, QStringLiteral(" Tedarik Sürecinde ")},
        {artwork::durum::OzelSiparis, QStringLiteral(" Özel Sipariş  ")},
        {artwork::durum::Yok, QStringLiteral(" Yok  ")},
    };
    for (const auto &[ikon, metin] : durumlar) {
        auto *resim = new QLabel(strip);
        resim->setPixmap(artwork::durumIkonu(ikon));
        resim->setFixedSize(24, 24);
        row->addWidget(resim);
        row->addWidget(new QLabel(metin, strip));
    }
    row->addStretch(1);
    parent->layout()->addWidget(strip);
}

// Builds the 40-pixel bottom strip. RealTimeMarquee1 starts hidden, so kayanyazi fills the strip
// at the same 40 pixels.
void TForm1::altPanelKur(QWidget *parent)
{
    Panel5 = new QWidget(parent);
    Panel5->setObjectName(QStringLiteral("Panel5"));
    Panel5->setAttribute(Qt::WA_StyledBackground);
    Panel5->setFixedHeight(40);
    auto *column = new QVBoxLayout(Panel5);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    RealTimeMarquee1 = new Marquee(QStringLiteral("RealTimeMarquee1"), Panel5);
    RealTimeMarquee1->hide();
    kayanyazi = new Marquee(QStringLiteral("kayanyazi"), Panel5);
    kayanyazi->setSpacing(5);
    kayanyazi->setFixedHeight(40);
    column->addWidget(RealTimeMarquee1);
    column->addWidget(kayanyazi);
    parent->layout()->addWidget(Panel5);
}
