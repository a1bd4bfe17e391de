#pragma once

#include "widgets/ExcelDosyasi.h"
#include "data/DataSet.h"

#include <QDialog>
#include <memory>

class DataGrid;
class QLabel;
struct FaturaToplamlari;

// "Evrak Ayrıntısı": one invoice behind a statement line, its lines, the document's header and
// the totals the server computed. Nothing is computed or changed here.
class Tayrinti_fatura final : public QDialog
{
    Q_OBJECT

public:
    // `fatura` holds the invoice lines, `alt` the totals (its current row is read); either may be
    // empty, without fields even, when its fetch was skipped.
    Tayrinti_fatura(QWidget *owner, std::unique_ptr<data::DataSet> fatura, std::unique_ptr<data::DataSet> alt,
                    DosyaSor dosyaSor = {});
    ~Tayrinti_fatura() override;

    // Fits the columns to their contents, then fills the labels (AltBilgiDoldur).
    void EnIyile();
    void AltBilgiDoldur();
    void KapatClick();
    void Button2Click(); // "Excel Kaydet"

    DataGrid *grid() const { return cxGrid1; }

private:
    void kur();
    void toplamlariYaz(const FaturaToplamlari &t);

    std::unique_ptr<data::DataSet> fatura;
    std::unique_ptr<data::DataSet> alt;
    DosyaSor m_dosyaSor;
    DataGrid *cxGrid1 = nullptr;
    QLabel *_tarih = nullptr;
    QLabel *_evrakcinsi = nullptr;
    QLabel *_saticiadi = nullptr;
    QLabel *_evrakno = nullptr;
    QLabel *_vadegun = nullptr;
    QLabel *aratoplaml = nullptr;
    QLabel *indiriml = nullptr;
    QLabel *nettutarl = nullptr;
    QLabel *vergil = nullptr;
    QLabel *geneltoplaml = nullptr;
};
