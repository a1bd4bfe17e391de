#pragma once

#include "data/DataSet.h"

#include <QDialog>
#include <QJsonObject>
#include <memory>

class Connection;
class DataGrid;

namespace history {

// "Stok Hareketleri": the movements of one item for the customer (invoices, dispatches and the
// like) as the server sends them.
class Thareket_stok final : public QDialog
{
    Q_OBJECT

public:
    // The window over the movements packet; a bad packet leaves it empty.
    static std::unique_ptr<Thareket_stok> Ac(QWidget *owner, const QJsonObject &packet);

    // "Stok Hareketleri" of the stock list: opens for the item or, when the server cannot be
    // reached or the call fails, not at all, without a closing message.
    static void StokHareketleriGoster(QWidget *owner, const Connection &bagc, int carino, int stokno);

    data::DataSet &har() { return m_har; }
    DataGrid *grid() const { return cxGrid1; }

private:
    explicit Thareket_stok(QWidget *owner);

    data::DataSet m_har;
    DataGrid *cxGrid1 = nullptr;
};

} // namespace history
