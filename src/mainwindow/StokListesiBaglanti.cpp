// The stock list and cart tabs inside the main window: their pages, the search bar and the roles.
#include "mainwindow/TForm1.h"

#include "cart/Sepet.h"
#include "cart/SepetServisi.h"
#include "catalogue/StokListesi.h"
#include "widgets/BadgeTabBar.h"
#include "widgets/LoadingAnimation.h"

#include <QToolButton>
#include <QVBoxLayout>

// The cart is built first because the stock list's context takes the cart service created here.
// Each widget fills its tab page through a zero-margin layout.
void TForm1::katalogKur()
{
    // baslik returns a title writer bound to one page. The writer looks up that page's index at
    // each call instead of keeping a fixed index.
    auto baslik = [this](QWidget *tab) {
        return [this, tab](const QString &text) { sPageControl1->setTabText(sPageControl1->indexOf(tab), text); };
    };

    m_sepetServisi = new SepetServisi(bagc, *sbilgi, this);
    SepetBaglami sb;
    sb.servis = m_sepetServisi;
    sb.araedit = araedit;
    sb.animasyon = gifsepet;
    sb.baslikYaz = baslik(ssepet);
    m_sepet = new Sepet(sb, ssepet);
    auto *sepetSayfasi = new QVBoxLayout(ssepet);
    sepetSayfasi->setContentsMargins(0, 0, 0, 0);
    sepetSayfasi->addWidget(m_sepet);

    StokListesiBaglami lb;
    lb.bagc = &bagc;
    lb.sbilgi = sbilgi.get();
    lb.araedit = araedit;
    lb.animasyon = gifstokara;
    lb.sepet = m_sepetServisi;
    lb.baslikYaz = baslik(sstoklistesi);
    lb.sekmeyiAc = [this] { sPageControl1->setCurrentWidget(sstoklistesi); };
    lb.pencereGenisligi = [this] { return width(); };
    m_stokListesi = new StokListesi(lb, sstoklistesi);
    auto *stokSayfasi = new QVBoxLayout(sstoklistesi);
    stokSayfasi->setContentsMargins(0, 0, 0, 0);
    stokSayfasi->addWidget(m_stokListesi);

    connect(SpeedButton2, &QToolButton::clicked, m_stokListesi, &StokListesi::Ara);
    connect(SpeedButton1, &QToolButton::clicked, m_stokListesi, &StokListesi::SpeedButton1Click);
    // ssepetShow runs each time the cart tab becomes current. No hidden handler is set.
    setSekmeIsleyicileri(ssepet, [this] { m_sepet->ssepetShow(); });
    // Registers both grids for the role's column rules. If RolUygula has already run, the rules
    // apply here at once.
    setRolGridi(rol::Stok, m_stokListesi->grid());
    setRolGridi(rol::Sepet, m_sepet->grid());
}

// Reloads the cart for the newly chosen customer. The stock list's dataset is closed only if it is
// active.
void TForm1::katalogCariDegisti()
{
    m_sepetServisi->SepetGetir();
    if (m_stokListesi->veri().isActive())
        m_stokListesi->veri().close();
}
