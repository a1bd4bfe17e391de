#pragma once

#include "widgets/ExcelDosyasi.h"
#include "data/DataSet.h"

#include <QPointer>
#include <QWidget>
#include <memory>

class Connection;
class DataGrid;
class TSonucBilgisi;

// What the statement tab takes from the main window.
struct CariEkstreBaglami {
    Connection *bagc = nullptr;
    TSonucBilgisi *sbilgi = nullptr;
    QWidget *animasyon = nullptr; // gifekstre
    DosyaSor dosyaSor{};          // for the document windows' "Excel Kaydet"; empty: the save dialog
};

// "Cari Ekstre": the customer's account statement in the server's order with the running
// balance, and the invoice or collection behind a line ("Hareket İncele").
class CariEkstre final : public QWidget
{
    Q_OBJECT

public:
    explicit CariEkstre(CariEkstreBaglami baglam, QWidget *parent = nullptr);
    ~CariEkstre() override;

    // Loads the statement afresh in the background; the earlier one stays until it arrives.
    void sccariekstreShow();
    // Another customer: the lines go, and a load still under way for the earlier one is dropped.
    void Bosalt();
    // A loaded statement takes the place of the shown one: balance pass, money format, grid.
    void EkstreAl(std::unique_ptr<data::DataSet> yeni);
    // "Hareket İncele" on the focused line.
    void H1Click();

    data::DataSet &veri() { return *EKSTRE; }
    DataGrid *grid() const { return cxGrid4; }

signals:
    // A show of the tab has finished loading, whether it succeeded or not.
    void yuklendi();

private:
    void kur();
    void yuklemeBitti(int yukleme, std::unique_ptr<data::DataSet> yeni, bool basarisiz);

    CariEkstreBaglami m_baglam;
    QPointer<QWidget> m_animasyon;
    std::unique_ptr<data::DataSet> EKSTRE;
    DataGrid *cxGrid4 = nullptr;
    int m_yukleme = 0; // the latest show; an older load that ends later is dropped
};
