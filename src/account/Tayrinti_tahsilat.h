#pragma once

#include "widgets/ExcelDosyasi.h"
#include "data/DataSet.h"

#include <QDialog>
#include <memory>

class Connection;
class DataGrid;
class QPushButton;

// "Evrak Ayrıntı": one collection behind a statement line, and for a card payment its receipt
// as a PDF ("PDF Al").
class Tayrinti_tahsilat final : public QDialog
{
    Q_OBJECT

public:
    // `TAH` holds the collection's entries; `sirano` is its card payment number, above 0 only
    // for a card payment; `con` is the connection the receipt is fetched on.
    Tayrinti_tahsilat(QWidget *owner, std::unique_ptr<data::DataSet> TAH, Connection &con, int sirano,
                      DosyaSor dosyaSor = {});
    ~Tayrinti_tahsilat() override;

    void EnIyile();
    void KapatClick();
    void Button2Click(); // "Excel Kaydet"
    void belgeyazClick(); // "PDF Al"

    DataGrid *grid() const { return cxGrid1; }
    int sirano() const { return m_sirano; }

private:
    void kur();

    std::unique_ptr<data::DataSet> TAH;
    Connection &con;
    int m_sirano;
    DosyaSor m_dosyaSor;
    DataGrid *cxGrid1 = nullptr;
    QPushButton *belgeyaz = nullptr;
};
