#pragma once

#include "widgets/GridColumn.h"

class QWidget;

namespace history {

// The delivery-status picture of an order line: the stock-status pictures of the stock list.
GridColumn durumSutunu(const QString &field, const QString &caption);

// The legend strip under the balance lists: "Durum Açıklaması:" and a picture and caption per status.
QWidget *durumAciklamasi(QWidget *parent);

} // namespace history
