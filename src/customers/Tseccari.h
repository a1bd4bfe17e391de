#pragma once

#include "data/DataSet.h"
#include "model/TTusSonuclari.h"

#include <QDialog>
#include <functional>

class Connection;
class DataGrid;
class QAction;
class QLineEdit;
class QMenu;
class QPushButton;
class QToolButton;
class TServerMethods1Client;
class TSonucBilgisi;

namespace customers {

class CariDetayPaneli;
struct RaporIstegi;

// "Cari Seçimi": a representative's customers, searched, listed by the state of their carts and
// orders, with the details of the focused one. Choosing a customer writes it into the session
// record and closes the dialog with OK; "Vazgeç" ends the program. Every call opens `bag` once
// and closes it again; a call that fails is shown with its text and leaves the list as it was.
class Tseccari final : public QDialog
{
    Q_OBJECT

public:
    Tseccari(Connection &bag, TSonucBilgisi &bilgim, QWidget *owner = nullptr);
    ~Tseccari() override;

    // The opener of both places (after the login, "Başka Cari Seç"): counts, then modal.
    // QDialog::Accepted after a choice.
    static int Ac(QWidget *owner, Connection &bag, TSonucBilgisi &bilgim);

    void SepetSayisiYaz();
    void TusSonuclari();
    void CarileriAra();
    void CariSepetGetir(int n);
    void CariSec();

    // The popup menu's reports and balances, for the focused customer where one is needed.
    void C1Click();                       // "Cari Özeti Göster"
    void B1Click();                       // "Bakiyelerini Göster"
    void CariAlSatTablosuSatcl1Click();   // "Cari Alış Satış Tablosu (Satıcılı)"
    void CariTopluAlacakVadeleri1Click(); // "Cari Toplu Alacak Vadeleri"

    data::DataSet &CARILER() { return m_cariler; }
    DataGrid *grid() const { return cxGrid1; }
    CariDetayPaneli *detay() const { return GroupBox1; }
    const TTusSonuclari &tusSonuclari() const { return m_tus; }

    QToolButton *sBitBtn2 = nullptr; // all customers
    QToolButton *sepettus = nullptr;
    QToolButton *alinditus = nullptr;
    QToolButton *onaylanditus = nullptr;
    QToolButton *goruldutus = nullptr;
    QToolButton *parcalihazirlandi = nullptr;
    QToolButton *hazirlanditus = nullptr;
    QToolButton *sevktus = nullptr;
    QLineEdit *NEdit1 = nullptr;
    QPushButton *Button1 = nullptr; // "Seç"
    QPushButton *Button2 = nullptr; // "Vazgeç"
    QMenu *PopupMenu1 = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    using Liste = std::function<void(TServerMethods1Client &, data::DataSet &)>;

    void ustSeritKur(QWidget *parent);
    void menuKur();
    QToolButton *tus(QWidget *parent, const QString &name, const QString &hint, int icon);
    void listele(const Liste &cagri);
    void odakDegisti(int row);
    void aramaKutusunaDon();
    int odakliCarino() const;
    QString odakliSatici() const;
    // Asks for one date or two; false when the user closed the picker.
    bool tarihSor(bool ikiTarih, RaporIstegi &istek);
    void rapor(const RaporIstegi &istek);

    Connection &m_bag;
    TSonucBilgisi &m_bilgim;
    data::DataSet m_cariler;
    TTusSonuclari m_tus;
    DataGrid *cxGrid1 = nullptr;
    CariDetayPaneli *GroupBox1 = nullptr;
};

} // namespace customers
