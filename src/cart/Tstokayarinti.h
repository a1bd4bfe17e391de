#pragma once

#include "cart/SatirHesabi.h"

#include <QDialog>
#include <memory>

class QGridLayout;
class QPixmap;
class QLabel;
class QPushButton;
class QSpinBox;
class QWidget;
class ResimKutusu;
class TAsyncResim;
class TutarEdit;
namespace data { class DataSet; }

namespace orders {

// "Sepete Ekle": one stock item and the cart line the user makes of it. The opener hands it the
// row and the item's picture in doldur, shows it modally and, after OK, reads the quantity, the
// unit price and the rates back. It talks to no server; only its web picture loads by itself.
class Tstokayarinti final : public QDialog
{
    Q_OBJECT

public:
    // Where the dialog is opened from; each fills it from its dataset's current row differently.
    enum class Kip { StokListesi, YeniStoklar, KampanyaliStoklar, SepetSatiri };

    explicit Tstokayarinti(QWidget *owner);
    ~Tstokayarinti() override;
    // The stock-list opener: the dialog knows its stock number, so the web picture is the item's.
    static std::unique_ptr<Tstokayarinti> Ac(QWidget *owner, int stokno);

    // Header, VAT rate, price, rates, quantity and captions from the current row of `kaynak`,
    // what the customer's type unlocks, and the item's own picture (`Image1`). A missing field
    // throws std::runtime_error.
    void doldur(Kip kip, const data::DataSet &kaynak, int musteriTipi, const QPixmap &resim = {});

    int stokno() const { return m_stokno; }
    double kdvoran() const { return m_kdvoran; }
    void setKdvoran(double oran) { m_kdvoran = oran; }

    // The answer: the quantity as its text reads (1 when that is no whole number), the unit
    // price and the four rates.
    double miktar() const;
    double birimFiyat() const;
    Oranlar oranlar() const;

    void Hesapla();
    bool IndirimVarmi() const;
    void KdvDus();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *baslikKur();
    QWidget *altKur();
    QWidget *oranPaneliKur();
    void FormShow();
    void FormActivate();
    void alanlariAc(bool acik);

    ResimKutusu *Image1 = nullptr;
    TAsyncResim *AsyncResim1 = nullptr;
    int m_stokno = 0;
    double m_kdvoran = 0;
    bool m_gosterildi = false;

    QLabel *barkod = nullptr;
    QLabel *adi = nullptr;
    QLabel *finishkod = nullptr;
    QLabel *marka = nullptr;
    QLabel *model = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *indirimoran = nullptr;
    QSpinBox *adet = nullptr;
    TutarEdit *birimfiyat = nullptr;
    TutarEdit *indtutar = nullptr;
    TutarEdit *kdvdahiltutar = nullptr;
    TutarEdit *geneltutar = nullptr;
    QWidget *GridPanel2 = nullptr;
    TutarEdit *edindirim[4] = {};
    QPushButton *ParcaliTus1 = nullptr;
    QPushButton *ParcaliTus2 = nullptr;
};

} // namespace orders
