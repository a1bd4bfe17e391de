#pragma once

#include "data/DataSet.h"
#include "widgets/ExcelDosyasi.h"
#include "history/SiparisToplam.h"
#include "model/TSiparisDipAyrinti.h"
#include "model/TSonucBilgisi.h"

#include <QDialog>
#include <functional>

class Connection;
class DataGrid;
class QAction;
class TServerMethods1Client;

namespace history {

class SiparisDipPaneli;
struct BakiyeSatiri;

// Where the open balances are shown; it decides which columns the opener adds.
enum class BakiyeKullanimi {
    Sekme,      // embedded in the "Bakiyeler" tab
    Modal,      // "Sipariş Bakiyeleriniz"
    CariSecimi, // "Bakiyelerini Göster" of a representative's customer selection
};

// "Bakiye Siparişler": a customer's open order balances with their status pictures, the order
// footer of the focused line, the totals, and the three changes (delete a balance, change it,
// change its price), each followed by a reload. Every server call opens the connection it was
// given once and closes it again; a connection error is shown with its text and leaves the list.
class Tbakiyesiparisler final : public QDialog
{
    Q_OBJECT

public:
    // `bilgi` is copied: its CARINO selects the customer, the signed-in user's MusteriTipi the
    // columns and menu items.
    Tbakiyesiparisler(Connection &bagim, const TSonucBilgisi &bilgi, BakiyeKullanimi kullanim, QWidget *owner);
    ~Tbakiyesiparisler() override;

    // The three uses, each loaded. The tab owns what it gets and deletes it when it is hidden.
    static void SiparisBakiyeleriniz(QWidget *owner, Connection &bagc, const TSonucBilgisi &sbilgi);
    static Tbakiyesiparisler *Sekmeye(QWidget *sekme, Connection &bagc, const TSonucBilgisi &sbilgi);
    static void CariBakiyeleri(QWidget *owner, Connection &bagim, const TSonucBilgisi &sbilgi, int carino);

    // Loads the list and its totals; false when the server could not be asked (the user was told).
    bool BakiyeAlalim();
    void ToplamHesapla();
    void DipAl(int idno);
    void DipGoster();
    void Goster();

    void B1Click(); // "Bakiyeyi Sil"
    void B2Click(); // "Bakiye Değiştir"
    void F1Click(); // "Fiyat Değiştir"

    data::DataSet &bakiyesepet() { return m_bakiyesepet; }
    const TSiparisDipAyrinti &asagi() const { return m_asagi; }
    const SiparisToplamlari &toplamlar() const { return m_toplamlar; }
    DataGrid *grid() const { return cxGrid2; }
    QAction *fiyatDegistirItem() const { return F1; }
    void setDosyaSor(DosyaSor dosyaSor) { m_dosyaSor = std::move(dosyaSor); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void kur(BakiyeKullanimi kullanim);
    void acanKurallari(BakiyeKullanimi kullanim);
    void odakDegisti(int row);
    std::optional<BakiyeSatiri> odakliSatir() const;
    // One change on the server; the server's answer, or nothing after a connection error.
    std::optional<int> degistir(const std::function<int(TServerMethods1Client &)> &cagri);
    void sonucuBildir(std::optional<int> sonuc, const QString &yapildi, const QString &yapilmadi);

    Connection &m_bagim;
    TSonucBilgisi m_bilgi;
    data::DataSet m_bakiyesepet;
    TSiparisDipAyrinti m_asagi;
    SiparisToplamlari m_toplamlar;
    int m_dipIdno = -1; // the order whose footer is shown
    DosyaSor m_dosyaSor;
    DataGrid *cxGrid2 = nullptr;
    SiparisDipPaneli *m_dip = nullptr;
    QAction *F1 = nullptr;
};

} // namespace history
