#pragma once

class QWidget;
class SepetServisi;

// The cart-line editor: opens the line SIRANO of the cart in the stock detail dialog and stores
// the quantity and unit price it answers with; the cart is loaded again afterwards either way.
// The cart tab and the stock lists open a line the same way.
void SepetSatirDegistir(QWidget *owner, SepetServisi &servis, int sirano);
