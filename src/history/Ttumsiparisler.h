#pragma once

#include "data/DataSet.h"
#include "widgets/ExcelDosyasi.h"
#include "model/TSonucBilgisi.h"

#include <QDialog>
#include <memory>

class Connection;
class DataGrid;

namespace history {

// "Sipariş Hareketleri": the customer's order lines, of every item or of one, with what was
// delivered, what is left and the status picture. It keeps its own copy of the connection.
class Ttumsiparisler final : public QDialog
{
    Q_OBJECT

public:
    // `stokno` 0 lists every item.
    Ttumsiparisler(const Connection &bagc, const TSonucBilgisi &bilgi, int stokno, QWidget *owner);
    ~Ttumsiparisler() override;

    // "Tüm Siparişler" (stokno 0) and "Siparişleri Göster": fetch, place and show modally.
    // Nothing opens when the fetch fails; the user has read why.
    static void TumSiparislerGoster(QWidget *owner, const Connection &bagc, const TSonucBilgisi &sbilgi, int stokno);

    // False after a connection or server error, which the user has been shown.
    bool Getir();
    void Goster();

    data::DataSet &bakiyesepet() { return m_bakiyesepet; }
    DataGrid *grid() const { return cxGrid2; }
    void setDosyaSor(DosyaSor dosyaSor) { m_dosyaSor = std::move(dosyaSor); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::unique_ptr<Connection> m_bagim;
    TSonucBilgisi m_bilgi;
    int m_stokno = 0;
    data::DataSet m_bakiyesepet;
    DosyaSor m_dosyaSor;
    DataGrid *cxGrid2 = nullptr;
};

} // namespace history
