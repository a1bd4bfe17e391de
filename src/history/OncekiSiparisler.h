#pragma once

#include "data/DataSet.h"
#include "history/TekrarSiparis.h"
#include "widgets/ExcelDosyasi.h"

#include <QWidget>
#include <functional>

class Connection;
class DataGrid;
class TSonucBilgisi;

namespace history {

// What the previous orders tab takes from the main window.
struct OncekiSiparislerBaglami {
    Connection *bagc = nullptr;
    TSonucBilgisi *sbilgi = nullptr;
    QWidget *animasyon = nullptr; // gifoncekiler; may be absent
    DosyaSor dosyaSor{};          // defaults to the save dialog
    TekrarSiparis tekrarSiparis{}; // without it there is no "Tekrar Sipariş Ver"
};

// "Önceki Siparişler": the customer's earlier orders with their state; an order opens in its
// detail, and the menu leads to the open balances and to every order line.
class OncekiSiparisler final : public QWidget
{
    Q_OBJECT

public:
    explicit OncekiSiparisler(OncekiSiparislerBaglami baglam, QWidget *parent = nullptr);
    ~OncekiSiparisler() override;

    // Loads in the background each time the tab is shown. The rows arrive on the GUI thread only,
    // so closing the window during a load leaves the worker nothing of it to touch.
    void soncekiShow();
    // Another customer: the rows go, and a load still under way for the earlier one is dropped
    // when it arrives.
    void Bosalt();
    void S1Click();                   // "Siparişi İncele", also the double-click
    void SipariBakiyeleriniz1Click(); // "Sipariş Bakiyeleriniz"
    void T1Click();                   // "Tüm Siparişler"
    void ExcelKaydet();
    void TekrarSiparisVer(); // every line of the focused order

    data::DataSet &ONCEKILER() { return m_onceki; }
    DataGrid *grid() const { return cxGrid1; }
    bool yukleniyor() const { return m_bekleyen > 0; }

signals:
    // A show of the tab has finished loading.
    void yuklendi();

private:
    void kur();
    void yuklemeBitti(int cari, const QJsonObject &reader, bool basarisiz);

    OncekiSiparislerBaglami m_baglam;
    data::DataSet m_onceki;
    DataGrid *cxGrid1 = nullptr;
    int m_bekleyen = 0; // loads started and not yet arrived
    int m_cari = 0;     // counts the customer changes; a load of an earlier customer is stale
};

} // namespace history
