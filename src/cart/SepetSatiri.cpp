#include "cart/SepetSatiri.h"

#include "cart/SepetServisi.h"
#include "cart/StokResmi.h"
#include "cart/Tstokayarinti.h"
#include "model/TSonucBilgisi.h"
#include "widgets/Artwork.h"
#include "widgets/AsyncResim.h"

void SepetSatirDegistir(QWidget *owner, SepetServisi &servis, int sirano)
{
    data::DataSet &sepet = servis.veri();
    if (!sepet.locate(QStringLiteral("SIRANO"), sirano))
        return;
    orders::Tstokayarinti dialog(owner);
    dialog.Image1->setResim(artwork::logo());
    StokResmiYukle(servis.connection(), sepet.value(QStringLiteral("STOKNO")).toInt(), dialog.Image1);
    dialog.doldur(orders::Tstokayarinti::Kip::SepetSatiri, sepet, servis.sessionRecord().MusteriTipi());
    if (dialog.exec() != QDialog::Accepted)
        return;
    // A change the server took has reloaded the cart already.
    if (!servis.SatirGuncelle(sirano, dialog.miktar(), dialog.birimFiyat()))
        servis.SepetGetir();
}
