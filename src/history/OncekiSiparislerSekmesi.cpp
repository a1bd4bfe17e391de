/*
 * Builds the previous orders tab inside the main window's "sonceki" page, and gives the stock list
 * three callbacks that open history windows for a stock. The tab gets the window's connection,
 * session record, animation and a repeat-order callback through its context struct. It then loads
 * on each show of the page and empties on each customer change.
 */
#include "history/OncekiSiparislerSekmesi.h"

#include "history/OncekiSiparisler.h"
#include "history/Tbakiyesiparisler.h"
#include "history/Thareket_stok.h"
#include "history/Ttumsiparisler.h"
#include "mainwindow/TForm1.h"

#include <QVBoxLayout>

namespace history {

OncekiSiparisler *OncekiSiparislerSekmesiKur(TForm1 &form)
{
    QWidget *sayfa = form.sekmeSayfasi(QStringLiteral("sonceki"));
    OncekiSiparislerBaglami baglam;
    baglam.bagc = &form.connection();
    baglam.sbilgi = &form.sessionRecord();
    baglam.animasyon = form.yuklemeAnimasyonu(QStringLiteral("gifoncekiler"));
    // The callback hands the chosen lines straight to the window's hizliSiparisAc.
    baglam.tekrarSiparis = [&form](const QList<QPair<QString, double>> &satirlar) { form.hizliSiparisAc(satirlar); };
    auto *onceki = new OncekiSiparisler(baglam, sayfa);
    auto *layout = new QVBoxLayout(sayfa);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(onceki);

    form.setSekmeIsleyicileri(sayfa, [onceki] { onceki->soncekiShow(); });
    // With onceki as the context object, Qt drops this connection when the tab is destroyed.
    QObject::connect(&form, &TForm1::cariDegisti, onceki, &OncekiSiparisler::Bosalt);
    return onceki;
}

void StokPencereleriniSun(TForm1 &form)
{
    StokPencereleri &p = form.stokPencereleri();
    p.tumSiparisler = [&form](int stokno) {
        Ttumsiparisler::TumSiparislerGoster(&form, form.connection(), form.sessionRecord(), stokno);
    };
    p.stokHareketleri = [&form](int stokno) {
        Thareket_stok::StokHareketleriGoster(&form, form.connection(), form.sessionRecord().CARINO(), stokno);
    };
    p.bakiyeSiparisleri = [&form] {
        Tbakiyesiparisler::SiparisBakiyeleriniz(&form, form.connection(), form.sessionRecord());
    };
}

} // namespace history
