#pragma once

#include "data/DataSet.h"
#include "mainwindow/RolGorunumu.h"

#include <QWidget>
#include <functional>

class DataGrid;
class QLabel;
class QLineEdit;
class QPushButton;
class SepetServisi;

// What the cart tab takes from the main window.
struct SepetBaglami {
    SepetServisi *servis = nullptr; // the cart's lines and its calls, shared with the stock lists
    QLineEdit *araedit = nullptr;
    QWidget *animasyon = nullptr; // gifsepet
    std::function<void(const QString &)> baslikYaz;
    std::function<int()> ekranGenisligi;
    QList<rol::KolonKurali> kolonKurallari;
    // Where to save the workbook; empty when the user declines. Defaults to a save dialog.
    std::function<QString(QWidget *)> dosyaSor;
    // "Hızlı Sipariş": opens the quick order window; without it the tab has no such button.
    std::function<void()> hizliSiparis;
};

// The "Sepet" tab: the customer's cart as the server keeps it, line selection with the totals,
// line change and deletion, the order send and the spreadsheet export.
class Sepet final : public QWidget
{
    Q_OBJECT

public:
    Sepet(SepetBaglami baglam, QWidget *parent = nullptr);
    ~Sepet() override;

    void ssepetShow();
    // The tab's caption: the count of the lines loaded, "=" and "Sepet".
    void basligiYaz();
    // The totals of the selected lines into the footer; runs whenever the lines change.
    void SepetToplamHesapla();
    void Secim(int secim); // "Hepsini Seç" with 1, "Seçimleri Kaldır" with 0
    void Deitir1Click();
    void SepetSatirDegistir(int sirano);
    void SatrSil1Click();
    void HepsiniSil1Click();
    void Button1Click();
    void Button2Click();
    void SepetGridDuzenle();

    data::DataSet &veri();
    DataGrid *grid() const { return cxGrid2; }
    QString geneltoplam() const;

signals:
    // A show of the tab has finished loading.
    void yuklendi();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void kur();
    void CariBakiyeUyariBak();
    bool odakliSatir(int &sirano);

    SepetBaglami m_baglam;
    SepetServisi &servis;
    DataGrid *cxGrid2 = nullptr;
    QLabel *lbluyarbakiye = nullptr;
    QLabel *aratoplaml = nullptr;
    QLabel *indiriml = nullptr;
    QLabel *nettutarl = nullptr;
    QLabel *vergil = nullptr;
    QLabel *geneltoplaml = nullptr;
};
