/*
 * Installs the keys that work anywhere in the main window. Each key is a named QAction owned by
 * the form, and its triggered signal runs a lambda on a widget the form hands out. F2 focuses the
 * search box and selects its text. F9 opens the cart page and passes focus to a DataGrid found
 * inside it. The cart tab's tooltip names its key.
 */
#include "mainwindow/GenelKisayollar.h"

#include "mainwindow/TForm1.h"
#include "widgets/DataGrid.h"
#include "widgets/Kisayol.h"

#include <QAction>
#include <QLineEdit>
#include <QTabWidget>

namespace {

// The form owns the action and deletes it. WindowShortcut lets the key fire wherever focus is
// inside this window, not only in one widget.
QAction *genelKisayol(TForm1 &form, const QString &ad, Qt::Key tus)
{
    auto *action = new QAction(ad, &form);
    action->setObjectName(ad);
    action->setShortcut(QKeySequence(tus));
    action->setShortcutContext(Qt::WindowShortcut);
    form.addAction(action);
    return action;
}

} // namespace

void GenelKisayollariKur(TForm1 &form)
{
    QLineEdit *araedit = form.aramaKutusu();
    araedit->setToolTip(kisayolluMetin(QStringLiteral("Stok ara"), QKeySequence(Qt::Key_F2)));
    // The search edit is the connection's context, so the connection goes away when the edit is
    // destroyed.
    QObject::connect(genelKisayol(form, QStringLiteral("aramaKisayolu"), Qt::Key_F2), &QAction::triggered,
                     araedit, [araedit] {
                         araedit->setFocus(Qt::ShortcutFocusReason);
                         araedit->selectAll();
                     });
    // sekmeSayfasi throws std::logic_error if the form has no page with that name.
    QWidget *ssepet = form.sekmeSayfasi(QStringLiteral("ssepet"));
    QObject::connect(genelKisayol(form, QStringLiteral("sepetKisayolu"), Qt::Key_F9), &QAction::triggered,
                     ssepet, [&form, ssepet] {
                         form.sekmeyiAc(ssepet);
                         if (auto *grid = ssepet->findChild<DataGrid *>())
                             grid->takeFocus(); // after the load the tab has just started
                     });
    // If no tab widget has this name, the tooltip is skipped without any error.
    if (auto *sekmeler = form.findChild<QTabWidget *>(QStringLiteral("sPageControl1")))
        sekmeler->setTabToolTip(sekmeler->indexOf(ssepet), kisayolluMetin(QStringLiteral("Sepet"), QKeySequence(Qt::Key_F9)));
}
