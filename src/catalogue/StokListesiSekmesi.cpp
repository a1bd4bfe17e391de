/*
 * Builds the stock list tab on its page of the main window. It fills the context from the form,
 * sets the list into a layout with no margins, and connects the form's search, clear and
 * customer-change signals to it. Last, it hands the grid to the stock role.
 */
#include "catalogue/StokListesiSekmesi.h"

#include "catalogue/StokListesi.h"
#include "mainwindow/TForm1.h"

#include <QVBoxLayout>

StokListesi *StokListesiSekmesiKur(TForm1 &form, SepetServisi &sepet)
{
    QWidget *sayfa = form.sekmeSayfasi(QStringLiteral("sstoklistesi"));
    StokListesiBaglami baglam;
    baglam.bagc = &form.connection();
    baglam.sbilgi = &form.sessionRecord();
    baglam.araedit = form.aramaKutusu();
    baglam.animasyon = form.yuklemeAnimasyonu(QStringLiteral("gifstokara"));
    baglam.sepet = &sepet;
    // These lambdas keep a reference to the form and the page pointer, and use them each time the
    // list writes its caption or brings its tab forward.
    baglam.baslikYaz = [&form, sayfa](const QString &text) { form.sekmeBasligiYaz(sayfa, text); };
    baglam.sekmeyiAc = [&form, sayfa] { form.sekmeyiAc(sayfa); };
    baglam.pencereGenisligi = [&form] { return form.width(); };
    baglam.pencereler = &form.stokPencereleri();
    auto *liste = new StokListesi(baglam, sayfa);
    auto *layout = new QVBoxLayout(sayfa);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(liste);

    QObject::connect(&form, &TForm1::araIstendi, liste, &StokListesi::Ara);
    QObject::connect(&form, &TForm1::temizleIstendi, liste, &StokListesi::SpeedButton1Click);
    // When the customer changes, an open result set is closed so the last customer's rows do not
    // stay in the grid. A set that is not open is left as it is.
    QObject::connect(&form, &TForm1::cariDegisti, liste, [liste] {
        if (liste->veri().isActive())
            liste->veri().close();
    });
    form.setRolGridi(rol::Stok, liste->grid());
    return liste;
}
