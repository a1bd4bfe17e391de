/*
 * Opens one cart line in the stock detail dialog in its cart-line mode, along with the stock's
 * picture. It sends the answered quantity and unit price through SatirGuncelle, which reloads the
 * cart when the server accepts. On a rejected change it reloads here instead, so the grid never
 * keeps edits the server refused.
 */
#include "cart/SepetSatiri.h"

#include "cart/SepetServisi.h"
#include "cart/StokResmi.h"
#include "cart/Tstokayarinti.h"
#include "model/TSonucBilgisi.h"
#include "widgets/Artwork.h"
#include "wire/columns/Sepet.h"

void SepetSatirDegistir(QWidget *owner, SepetServisi &servis, int sirano)
{
    data::DataSet &sepet = servis.veri();
    // A SIRANO that is no longer in the cart opens nothing.
    if (!sepet.locate(wire::columns::sepet::SIRANO, sirano))
        return;
    orders::Tstokayarinti dialog(owner);
    // The stock number comes from the line just located.
    const QPixmap resim = StokResmiYukle(servis.connection(), sepet.value(wire::columns::sepet::STOKNO).toInt(),
                                         artwork::logo());
    // The locate above has already put sepet on the chosen line when it is passed to the dialog,
    // along with the customer type.
    dialog.doldur(orders::Tstokayarinti::Kip::SepetSatiri, sepet, servis.sessionRecord().MusteriTipi(), resim);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // A change the server took has reloaded the cart already.
    if (!servis.SatirGuncelle(sirano, dialog.miktar(), dialog.birimFiyat()))
        servis.SepetGetir();
}
