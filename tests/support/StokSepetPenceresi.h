#pragma once

#include "cart/Sepet.h"
#include "cart/SepetServisi.h"
#include "catalogue/StokListesi.h"

#include <QLineEdit>
#include <QVBoxLayout>
#include <memory>

// The search box, the stock list and the cart tab in a window of their own, wired to each other
// and to `bagc` and `sbilgi` as the main window wires them. The callers' contexts bring what they
// watch (captions, widths, the file question); the rest is filled in here.
struct StokSepetPenceresi {
    std::unique_ptr<QWidget> pencere;
    std::unique_ptr<SepetServisi> servis;
    QLineEdit *araedit = nullptr;
    Sepet *sepet = nullptr;
    StokListesi *stokListesi = nullptr;
    StokListesiBaglami stokBaglami;

    StokSepetPenceresi(Connection &bagc, TSonucBilgisi &sbilgi, SepetBaglami sb, StokListesiBaglami lb)
        : pencere(std::make_unique<QWidget>())
        , servis(std::make_unique<SepetServisi>(bagc, sbilgi))
    {
        auto *layout = new QVBoxLayout(pencere.get());
        araedit = new QLineEdit(pencere.get());
        araedit->setObjectName(QStringLiteral("araedit"));
        layout->addWidget(araedit);
        sb.servis = servis.get();
        sb.araedit = araedit;
        sepet = new Sepet(sb, pencere.get());
        lb.bagc = &bagc;
        lb.sbilgi = &sbilgi;
        lb.araedit = araedit;
        lb.sepet = servis.get();
        stokBaglami = lb;
        stokListesi = new StokListesi(lb, pencere.get());
        layout->addWidget(stokListesi);
        layout->addWidget(sepet);
        pencere->resize(1400, 900);
    }
};
