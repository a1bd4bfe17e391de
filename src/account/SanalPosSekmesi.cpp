/*
 * Places the card payment widget in its tab and rebuilds the page on every showing. The stock-list
 * tab is what the widget returns to when the balance cannot be had.
 */
#include "account/SanalPosSekmesi.h"

#include "account/SanalPos.h"
#include "mainwindow/TForm1.h"

#include <QVBoxLayout>

SanalPos *SanalPosSekmesiKur(TForm1 &form)
{
    QWidget *sayfa = form.sekmeSayfasi(QStringLiteral("ss"));
    // The stock-list page is looked up once here and captured, so the fallback needs no lookup at
    // failure time.
    QWidget *stokListesi = form.sekmeSayfasi(QStringLiteral("sstoklistesi"));
    auto *pos = new SanalPos(form.connection(), form.sessionRecord(),
                             [&form, stokListesi] { form.sekmeyiAc(stokListesi); }, sayfa);
    auto *layout = new QVBoxLayout(sayfa);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pos);
    // Only a show handler is given; the opened page stays when the tab is left.
    form.setSekmeIsleyicileri(sayfa, [pos] { pos->ssShow(); });
    return pos;
}
