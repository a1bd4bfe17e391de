#pragma once

#include "cart/KodCozucu.h"

#include <QList>

class Connection;
class TSonucBilgisi;

namespace hizli {

enum class AktarimDurumu {
    Bekliyor,     // not sent yet, or its send was cut off
    Eklendi,      // the server took it
    ZatenSepette, // the cart already held the item: not added a second time
    Reddedildi,   // the server refused it (quantity, item or customer)
};

struct Aktarilacak {
    Aday aday;
    double miktar = 1;
    AktarimDurumu durum = AktarimDurumu::Bekliyor;
};

// Adds the waiting lines to the cart of the session's customer over `bagc` (open), each as
// SepetEkle2 adds a line. The cart is read first, so a line whose item is already there (a second
// press, or an answer lost when the connection dropped) is reported, not added twice. A dropped
// connection stops the run and leaves the rest waiting for the next press; that error is thrown
// after the lines done so far have their state. A line added before whose quantity has been
// raised since (a scan) has its cart line set to the new quantity.
void sepeteAktar(Connection &bagc, const TSonucBilgisi &sbilgi, QList<Aktarilacak> &satirlar);

} // namespace hizli
