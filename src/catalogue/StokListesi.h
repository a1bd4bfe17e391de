#pragma once

#include "cart/SatirHesabi.h"
#include "data/DataSet.h"
#include "mainwindow/RolGorunumu.h"
#include "mainwindow/StokPencereleri.h"

#include <QWidget>
#include <functional>

class AramaOnerileri;
class Connection;
class DataGrid;
class QLabel;
class QLineEdit;
class SepetServisi;
class TSonucBilgisi;

// What the stock list tab takes from the main window.
struct StokListesiBaglami {
    Connection *bagc = nullptr;
    TSonucBilgisi *sbilgi = nullptr;
    QLineEdit *araedit = nullptr;
    QWidget *animasyon = nullptr; // gifstokara
    SepetServisi *sepet = nullptr; // the cart: its lines, the add and the line editor
    std::function<void(const QString &)> baslikYaz;
    std::function<void()> sekmeyiAc;     // makes the stock tab the current one
    std::function<int()> pencereGenisligi; // the main window's width
    const StokPencereleri *pencereler = nullptr; // the history windows of the menu; may be absent
    QList<rol::KolonKurali> kolonKurallari;
};

// The "Stok Listesi" tab: the search in the background, the stock grid with its wide and narrow
// layouts, and opening an item into the detail dialog or the cart-line editor.
class StokListesi final : public QWidget
{
    Q_OBJECT

public:
    StokListesi(StokListesiBaglami baglam, QWidget *parent = nullptr);
    ~StokListesi() override;

    // Enter in araedit and "Ara": a search with the edit's text as it stands.
    void Ara();
    void SpeedButton1Click(); // "Temizle"
    void StokGridDuzenle();
    void cxGrid1DBTableView1DblClick();
    void B1Click();               // "Sipariş Bakiyeleriniz"
    void S3Click();               // "Siparişleri Göster"
    void StokHareketleri1Click(); // "Stok Hareketleri"
    void SepeteEkle(const data::DataSet &kaynak, const orders::Oranlar &oranlar, double fiyat, double miktar);

    // A suggestion picked under the search box opens as a row of the list does.
    void oneriAc(int stokno);

    data::DataSet &veri() { return stok; }
    AramaOnerileri *aramaOnerileri() const { return oneriler; }
    DataGrid *grid() const { return cxGrid1; }

signals:
    // A search has ended and its rows are in the grid.
    void aramaBitti();

protected:
    // A column the user's kind hides stays hidden in the wide layout too.
    bool roleGizli(QLatin1StringView field) const;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool araeditKeyPress(QKeyEvent *event);

    StokListesiBaglami m_baglam;
    data::DataSet stok;
    DataGrid *cxGrid1 = nullptr;
    QLabel *bosSonuc = nullptr; // over the grid while a search has found nothing
    AramaOnerileri *oneriler = nullptr;
};

// The search text never holds Turkish-specific letters: ğ ü ş ö ç become g u s o c (in their
// case), İ and ı both become I.
QChar harfCevir(QChar c);
