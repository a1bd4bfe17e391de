#pragma once

#include "data/DataSet.h"
#include "widgets/ExcelDosyasi.h"
#include "history/SiparisToplam.h"
#include "history/TekrarSiparis.h"
#include "model/TSiparisDipAyrinti.h"

#include <QDialog>
#include <memory>

class QPushButton;

class Connection;
class DataGrid;
class TSonucBilgisi;

namespace history {

class SiparisDipPaneli;

// "Sipariş Ayrıntısı": one earlier order's lines, its footer record and the totals computed from
// the lines. Read-only; the lines can be saved as a workbook.
class Tayrinti_siparis final : public QDialog
{
    Q_OBJECT

public:
    explicit Tayrinti_siparis(QWidget *owner);
    ~Tayrinti_siparis() override;

    // "Siparişi İncele": fetches order `idno` of the session's customer (lines and footer) and
    // computes the totals; the caller shows the dialog.
    static std::unique_ptr<Tayrinti_siparis> Ac(QWidget *owner, Connection &bagc, const TSonucBilgisi &sbilgi,
                                                int idno);

    // Totals over the lines, then the footer and the window's size. Zero totals when the lines
    // were never loaded.
    void SepetHesapla();
    void DipDoldur();

    data::DataSet &sepet() { return m_sepet; }
    TSiparisDipAyrinti &asagi() { return m_asagi; }
    const SiparisToplamlari &toplamlar() const { return m_toplamlar; }
    DataGrid *grid() const { return cxGrid2; }
    void setDosyaSor(DosyaSor dosyaSor) { m_dosyaSor = std::move(dosyaSor); }
    // Shows "Tekrar Sipariş Ver": the selected lines when several are selected, else all of them.
    void setTekrarSiparis(TekrarSiparis tekrar);
    void TekrarSiparisVer();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    data::DataSet m_sepet;
    TSiparisDipAyrinti m_asagi;
    SiparisToplamlari m_toplamlar;
    DosyaSor m_dosyaSor;
    DataGrid *cxGrid2 = nullptr;
    SiparisDipPaneli *m_dip = nullptr;
    TekrarSiparis m_tekrar;
    QPushButton *m_tekrarTusu = nullptr;
};

} // namespace history
