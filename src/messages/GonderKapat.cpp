/*
 * Builds the send/close strip shared by the mail and request forms. Both buttons get the form as
 * parent, and a stretch keeps them apart. The layout is returned without a parent for the caller
 * to add.
 */
#include "messages/GonderKapat.h"

#include <QHBoxLayout>
#include <QPushButton>

GonderKapat gonderKapatSeridi(QWidget *form)
{
    GonderKapat s;
    s.serit = new QHBoxLayout;
    s.gonder = new QPushButton(QStringLiteral("Gönder"), form);
    s.gonder->setObjectName(QStringLiteral("Button2"));
    s.kapat = new QPushButton(QStringLiteral("Kapat"), form);
    s.kapat->setObjectName(QStringLiteral("Button1"));
    for (QPushButton *b : {s.gonder, s.kapat})
        b->setAutoDefault(false);
    s.serit->addWidget(s.gonder);
    s.serit->addStretch(1);
    s.serit->addWidget(s.kapat);
    return s;
}
