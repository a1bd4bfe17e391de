/*
 * Adds one caption/value row to a grid layout and returns the value label for later updates.
 */
#include "account/EtiketSatiri.h"
#include "widgets/NumberLabel.h"

#include <QGridLayout>
#include <QLabel>

QLabel *etiketSatiri(QGridLayout *layout, const QString &caption, const QString &objectName, Qt::Alignment alignment)
{
    // rowCount() is the first free row index, so each call appends below the rows already there.
    const int row = layout->rowCount();
    QWidget *parent = layout->parentWidget();
    auto *deger = new NumberLabel(parent);
    deger->setObjectName(objectName);
    deger->setTextFormat(Qt::PlainText);
    deger->setAlignment(alignment);
    layout->addWidget(new QLabel(caption, parent), row, 0);
    layout->addWidget(deger, row, 1);
    return deger;
}
