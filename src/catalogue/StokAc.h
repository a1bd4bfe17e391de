#pragma once

#include "cart/Tstokayarinti.h"

class QWidget;
class SepetServisi;
namespace data { class DataSet; }

// Opens the item on the current row of a stock list (`liste`): its cart line in the line editor when
// the cart has it already, otherwise the stock detail with its picture, filled as `kip` says, and
// after "Sipariş ekle" a new cart line. The cart is loaded first when it is not.
void StokAc(QWidget *owner, SepetServisi &sepet, const data::DataSet &liste, orders::Tstokayarinti::Kip kip,
            int stokno, int musteriTipi);
