/*
 * Wires the customer dialogs into the main window: a callback that opens Tseccari for the customer
 * choice, and the "R1" action that opens the reports.
 */
#include "customers/CariSecimiKur.h"

#include "customers/Traporform.h"
#include "customers/Tseccari.h"
#include "mainwindow/TForm1.h"

#include <QAction>

void CariSecimiKur(TForm1 &form)
{
    form.setCariSecimDialogu([](QWidget *owner, Connection &bag, TSonucBilgisi &bilgim) {
        customers::Tseccari::Ac(owner, bag, bilgim);
    });
    QObject::connect(form.menuOgesi(QStringLiteral("R1")), &QAction::triggered, &form, [&form] {
        customers::Traporform::Ac(&form, form.connection(), form.sessionRecord());
    });
}
