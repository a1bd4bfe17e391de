/*
 * Wires the "Bakiyeler" tab page to a view of open order balances. The view is held through a
 * shared guarded pointer that both tab handlers capture, so the show and leave handlers act on the
 * same view.
 */
#include "account/BakiyelerSekmesi.h"

#include "history/Tbakiyesiparisler.h"
#include "mainwindow/TForm1.h"

#include <QPointer>
#include <QVBoxLayout>
#include <memory>

void BakiyelerSekmesiKur(TForm1 &form)
{
    QWidget *sayfa = form.sekmeSayfasi(QStringLiteral("sTabbakiyeler"));
    auto *layout = new QVBoxLayout(sayfa);
    layout->setContentsMargins(0, 0, 0, 0);
    // benimbakiyesiparisler: set while the tab is shown.
    auto gorunum = std::make_shared<QPointer<history::Tbakiyesiparisler>>();
    // The pointer is guarded, so if the view was already destroyed with its page, data() is null
    // and the delete does nothing.
    const auto birak = [gorunum] {
        delete gorunum->data();
        *gorunum = nullptr;
    };
    form.setSekmeIsleyicileri(
        sayfa,
        [&form, sayfa, gorunum, birak] {
            // Any view still up from an earlier showing is freed before the new one is built, so
            // at most one exists at a time.
            birak();
            *gorunum = history::Tbakiyesiparisler::Sekmeye(sayfa, form.connection(), form.sessionRecord());
        },
        birak);
}
