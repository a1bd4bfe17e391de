/*
 * Creates the cart tab on its "ssepet" page and connects it to the main window. It supplies the
 * caption, animation and search box callbacks, the quick order window, the reload on every show of
 * the page, the reload when the customer changes, and the grid for the role's column rules. The
 * lambdas capture form and servis by reference, so both must outlive the tab.
 */
#include "cart/SepetSekmesi.h"

#include "cart/Sepet.h"
#include "cart/SepetServisi.h"
#include "cart/THizliSiparis.h"
#include "mainwindow/TForm1.h"

#include <QVBoxLayout>

Sepet *SepetSekmesiKur(TForm1 &form, SepetServisi &servis)
{
    QWidget *sayfa = form.sekmeSayfasi(QStringLiteral("ssepet"));
    SepetBaglami baglam;
    baglam.servis = &servis;
    baglam.araedit = form.aramaKutusu();
    baglam.animasyon = form.yuklemeAnimasyonu(QStringLiteral("gifsepet"));
    // The caption is written on this page of the main window's tabs.
    baglam.baslikYaz = [&form, sayfa](const QString &text) { form.sekmeBasligiYaz(sayfa, text); };
    baglam.hizliSiparis = [&form] { form.hizliSiparisAc(); };
    auto *sepet = new Sepet(baglam, sayfa);
    // Lines handed in are added to the quick order window only when there are any. After it
    // closes, the caption is recounted only if lines reached the cart.
    form.setHizliSiparisAcici([&form, &servis, sepet](const QList<QPair<QString, double>> &satirlar) {
        THizliSiparis pencere(servis, &form);
        if (!satirlar.isEmpty())
            pencere.satirlariEkle(satirlar);
        pencere.exec();
        // The add has loaded the lines again; the badge counts them.
        if (pencere.sepeteEklendi())
            sepet->basligiYaz();
    });
    auto *layout = new QVBoxLayout(sayfa);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(sepet);

    // Every show of the page reloads the cart through ssepetShow.
    form.setSekmeIsleyicileri(sayfa, [sepet] { sepet->ssepetShow(); });
    // A customer change reloads the service directly, not through the tab. Using servis as the
    // context drops this connection when the service is destroyed.
    QObject::connect(&form, &TForm1::cariDegisti, &servis, [&servis] { servis.SepetGetir(); });
    // Registers the grid so the role's column rules can be applied to it.
    form.setRolGridi(rol::Sepet, sepet->grid());
    return sepet;
}
