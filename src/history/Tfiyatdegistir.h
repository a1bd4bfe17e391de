#pragma once

#include <QDialog>

class QLabel;
class TutarEdit;

namespace history {

// "Fiyat Değiştir": a new unit price and discount rate for a balance line, with the net price
// and the price with VAT worked out as the user types.
class Tfiyatdegistir final : public QDialog
{
    Q_OBJECT

public:
    Tfiyatdegistir(double fiyat, double iskonto, QWidget *owner);

    double fiyat() const;
    double iskonto() const; // between 0 and 100
    void setFiyat(double value);
    void setIskonto(double value);
    void NetHesapla();

private:
    TutarEdit *_fiyat = nullptr;
    TutarEdit *_iskonto = nullptr;
    QLabel *LBLNET = nullptr;
    QLabel *LABELKDV = nullptr;
};

} // namespace history
