#pragma once

#include "data/DataSet.h"
#include "model/TSonucBilgisi.h"

#include <QDialog>
#include <functional>
#include <memory>

class Connection;
class DataGrid;
class QDateEdit;
class QPushButton;
class QTabWidget;
class TServerMethods1Client;

namespace customers {

// "Raporlar": the orders received in a date range, grouped by representative with each one's
// totals, and the stocks sold, each loaded by "Göster" into the tab that is active then. The
// window keeps its own copy of the connection.
class Traporform final : public QDialog
{
    Q_OBJECT

public:
    Traporform(const Connection &bagc, const TSonucBilgisi &sbilgi, QWidget *owner = nullptr);
    ~Traporform() override;

    // The "Raporlar" menu item: shows the window maximised and modally.
    static void Ac(QWidget *owner, const Connection &bagc, const TSonucBilgisi &sbilgi);

    void Button1Click(); // "Göster"

    data::DataSet &siparis() { return m_siparis; }
    data::DataSet &stok() { return m_stok; }
    DataGrid *siparisGridi() const { return m_siparisGridi; }
    DataGrid *stokGridi() const { return m_stokGridi; }

    QDateEdit *tarih1 = nullptr;
    QDateEdit *tarih2 = nullptr;
    QPushButton *Button1 = nullptr;
    QTabWidget *sPageControl1 = nullptr;

private:
    using Rapor = std::function<const data::PacketJson &(TServerMethods1Client &, double, double)>;

    void yukle(DataGrid &grid, data::DataSet &hedef, const Rapor &cagri);

    std::unique_ptr<Connection> m_bag;
    TSonucBilgisi m_sbilgi;
    data::DataSet m_siparis;
    data::DataSet m_stok;
    DataGrid *m_siparisGridi = nullptr;
    DataGrid *m_stokGridi = nullptr;
};

} // namespace customers
