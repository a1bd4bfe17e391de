// The customer list's popup menu: the PDF reports and the open balances of a customer.
#include "customers/RaporAc.h"
#include "customers/Tseccari.h"

#include "history/Tbakiyesiparisler.h"
#include "messages/Ttarihsec.h"
#include "model/TSonucBilgisi.h"
#include "server/MessagePresenter.h"
#include "widgets/DataGrid.h"

#include <QDateEdit>
#include <QLabel>
#include <QMenu>

namespace customers {

namespace {

// Report codes handed to RaporAc as the first member of RaporIstegi; the customer summary and the
// balances-due entry both use the first one.
constexpr int cariOzeti = 6;
constexpr int alisSatisTablosu = 7;

} // namespace

// Builds the grid's row menu, so cxGrid1 must already exist. Each item gets an object name and has
// its triggered signal wired to the matching handler. Items appear in the order of the item calls,
// with separators after the summary and after the balances.
void Tseccari::menuKur()
{
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    const auto item = [this](const char *name, const QString &caption, void (Tseccari::*handler)()) {
        QAction *a = PopupMenu1->addAction(caption);
        a->setObjectName(QLatin1String(name));
        connect(a, &QAction::triggered, this, handler);
    };
    item("C1", QStringLiteral("Cari Özeti Göster"), &Tseccari::C1Click);
    PopupMenu1->addSeparator();
    item("B1", QStringLiteral("Bakiyelerini Göster"), &Tseccari::B1Click);
    PopupMenu1->addSeparator();
    item("CariAlSatTablosuSatcl1", QStringLiteral("Cari Alış Satış Tablosu (Satıcılı)"),
         &Tseccari::CariAlSatTablosuSatcl1Click);
    item("CariTopluAlacakVadeleri1", QStringLiteral("Cari Toplu Alacak Vadeleri"),
         &Tseccari::CariTopluAlacakVadeleri1Click);
    cxGrid1->setRowMenu(PopupMenu1);
}

bool Tseccari::tarihSor(bool ikiTarih, RaporIstegi &istek)
{
    Ttarihsec tarihsec(this);
    // With one date, the second picker and its label are hidden. On accept, the first date is
    // copied into tarih2, so a request always carries a range: one chosen day gives tarih1 equal
    // to tarih2.
    tarihsec.Label2->setVisible(ikiTarih);
    tarihsec.DateTimePicker2->setVisible(ikiTarih);
    if (tarihsec.exec() != QDialog::Accepted)
        return false;
    istek.tarih1 = tarihsec.DateTimePicker1->date();
    istek.tarih2 = ikiTarih ? tarihsec.DateTimePicker2->date() : istek.tarih1;
    return true;
}

void Tseccari::rapor(const RaporIstegi &istek)
{
    // Sends the request with the session's Sirano. A thrown std::exception is shown as an error
    // box with only OK, and the action ends there.
    try {
        RaporAc(m_bag, m_bilgim.Sirano(), istek);
    } catch (const std::exception &error) {
        // Only opening the connection gets here; the report itself fails silently.
        MesajGoster(QString::fromUtf8(error.what()), MessageKind::Error, MessageButton::OK, MessageButton::OK);
    }
}

void Tseccari::C1Click()
{
    RaporIstegi istek{cariOzeti, odakliCarino(), odakliSatici(), {}, {}};
    // Runs only with a focused customer (carino above 0) and after the user accepts a single date;
    // closing the picker sends nothing.
    if (istek.carino > 0 && tarihSor(false, istek))
        rapor(istek);
}

void Tseccari::CariAlSatTablosuSatcl1Click()
{
    // The table of the customer the menu was opened on: the session's customer may be none yet
    // (right after the login) or the one chosen before.
    RaporIstegi istek{alisSatisTablosu, odakliCarino(), odakliSatici(), {}, {}};
    if (istek.carino > 0 && tarihSor(true, istek))
        rapor(istek);
}

void Tseccari::CariTopluAlacakVadeleri1Click()
{
    // Not tied to the focused row: carino is 0, and the third member is the session's ADI when
    // MusteriTipi is 1, otherwise ".". Only one date is asked.
    const QString kimin = m_bilgim.MusteriTipi() == 1 ? m_bilgim.ADI() : QStringLiteral(".");
    RaporIstegi istek{cariOzeti, 0, kimin, {}, {}};
    if (tarihSor(false, istek))
        rapor(istek);
}

void Tseccari::B1Click()
{
    const int carino = odakliCarino();
    // Needs both a focused row and a positive customer number; otherwise nothing opens.
    if (cxGrid1->focusedRow() < 0 || carino <= 0)
        return;
    history::Tbakiyesiparisler::CariBakiyeleri(this, m_bag, m_bilgim, carino);
}

} // namespace customers
