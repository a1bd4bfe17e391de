#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <functional>

namespace data { class DataSet; }

namespace history {

// "Tekrar Sipariş Ver": lines (code, quantity) handed to the quick order window, which prices them
// at today's prices before anything reaches the cart.
using TekrarSiparis = std::function<void(const QList<QPair<QString, double>> &satirlar)>;

// Rows `satirlar` of an order's lines (all of them when empty) as such lines: an item by its
// barcode, or its OEM or finish code when it has none.
QList<QPair<QString, double>> tekrarSatirlari(const data::DataSet &siparis, const QList<int> &satirlar = {});

} // namespace history
