/*
 * Creates the statement widget inside its tab page and connects it to the main form. Each show of
 * the tab starts a load, and a customer change empties it.
 */
#include "account/CariEkstreSekmesi.h"

#include "account/CariEkstre.h"
#include "mainwindow/TForm1.h"

#include <QVBoxLayout>

CariEkstre *CariEkstreSekmesiKur(TForm1 &form)
{
    QWidget *sayfa = form.sekmeSayfasi(QStringLiteral("sccariekstre"));
    CariEkstreBaglami baglam;
    baglam.bagc = &form.connection();
    baglam.sbilgi = &form.sessionRecord();
    // The animation widget is looked up by name in the form; CariEkstre tracks it with a guarded
    // pointer.
    baglam.animasyon = form.yuklemeAnimasyonu(QStringLiteral("gifekstre"));
    auto *ekstre = new CariEkstre(baglam, sayfa);
    auto *layout = new QVBoxLayout(sayfa);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ekstre);

    // Only a show handler is given; leaving the tab keeps the loaded statement.
    form.setSekmeIsleyicileri(sayfa, [ekstre] { ekstre->sccariekstreShow(); });
    QObject::connect(&form, &TForm1::cariDegisti, ekstre, &CariEkstre::Bosalt);
    return ekstre;
}
