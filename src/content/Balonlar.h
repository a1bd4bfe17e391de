#pragma once

#include <QList>
#include <QString>

namespace data { class DataSet; }

// One tab caption the balloons set: the page's name in the main window and its "N=Title" text.
struct BalonBasligi {
    QString sayfa;
    QString baslik;
};

// The captions of one balloon row: cart, new stocks, campaign stocks, announcements as whole
// numbers, and the balances count, a floating-point value, in the shortest general form.
QList<BalonBasligi> balonBasliklari(const data::DataSet &balonlar, int row);

// The shortest general form of a number: 3 for 3.0, 2.5 for 2.5.
QString kisaGenelSayi(double value);
