#pragma once

#include "cart/SatirHesabi.h"

#include <QList>
#include <QString>
#include <QStringList>

class Connection;
class TSonucBilgisi;
namespace data { class DataSet; }

namespace hizli {

// An item a code names, priced for the session's customer, with what a cart line needs of it.
struct Aday {
    int stokno = 0;
    QString stokkodu, barkod, adi, marka;
    int kdv = 0, k = 0;
    double fiyat = 0;         // the price the cart line starts from
    orders::Oranlar oranlar{}; // the customer's rates for it
    double net = 0, kdvDahil = 0;
    int durum = 0, durum2 = 0; // warehouse statuses, as the stock list shows them
};
using Adaylar = QList<Aday>;

// The items each of `kodlar` names, one list per code in their order, on `bagc` (open). The
// server's batch method answers a whole list in one call; a server without it is asked code by
// code with the catalogue search, keeping the items one of whose codes is the code. Throws what
// the calls throw.
QList<Adaylar> kodlariCoz(Connection &bagc, const TSonucBilgisi &sbilgi, const QStringList &kodlar);

// The batch method's name, as the session remembers whether the server has it.
inline constexpr char16_t kodlariBulMetodu[] = u"StokKodlariBul";

// The item of the stock list's row `row` of `liste`.
Aday adayOku(const data::DataSet &liste, int row);

} // namespace hizli
