/*
 * Opens a stock item from a list. An item already in the cart opens its line in the line editor.
 * Otherwise the detail dialog is filled from the list's current row and, if accepted, adds a line
 * with the dialog's rates, unit price and quantity.
 */
#include "catalogue/StokAc.h"

#include "cart/SepetSatiri.h"
#include "cart/SepetServisi.h"
#include "cart/StokResmi.h"
#include "server/MessagePresenter.h"
#include "widgets/Artwork.h"

void StokAc(QWidget *owner, SepetServisi &sepet, const data::DataSet &liste, orders::Tstokayarinti::Kip kip,
            int stokno, int musteriTipi)
{
    if (const std::optional<int> sirano = sepet.satirBul(stokno)) {
        SepetSatirDegistir(owner, sepet, *sirano);
        return;
    }
    auto dialog = orders::Tstokayarinti::Ac(owner, stokno);
    const QPixmap resim = StokResmiYukle(sepet.connection(), stokno, artwork::logo());
    try {
        // A filling error is shown as a message, and the dialog is then never run.
        dialog->doldur(kip, liste, musteriTipi, resim);
    } catch (const std::exception &error) {
        MesajGoster(QString::fromUtf8(error.what()), MessageKind::Error, MessageButton::OK, MessageButton::OK);
        return;
    }
    if (dialog->exec() == QDialog::Accepted)
        sepet.SepetEkle(liste, dialog->oranlar(), dialog->birimFiyat(), dialog->miktar());
}
