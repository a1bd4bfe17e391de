#pragma once

#include "cart/HizliSiparisSatirlari.h"
#include "data/DataSet.h"
#include "widgets/ExcelDosyasi.h"

#include <QDialog>
#include <functional>

class DataGrid;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class SepetServisi;

// "Hızlı Sipariş": an order list pasted, loaded from a file, scanned code by code or taken from an
// earlier order, every line matched with the catalogue at the customer's prices, then the found
// lines added to the cart. Lines that name no item stay, red, to be corrected or saved for the
// representative; lines that name several wait for the dealer's pick.
class THizliSiparis final : public QDialog
{
    Q_OBJECT

public:
    THizliSiparis(SepetServisi &servis, QWidget *parent = nullptr);
    ~THizliSiparis() override;

    // Adds lines (code, quantity) and matches the new ones with the catalogue. Matching runs in the
    // background; lines that come in meanwhile are matched when it ends.
    void satirlariEkle(const QList<QPair<QString, double>> &satirlar);
    // The pasted text's lines, then matching.
    void metniEkle(const QString &metin);
    // A code typed or scanned into the code box, ended with Enter.
    void okut();
    // "Dosyadan Yükle"
    void dosyadanYukle();
    // Takes candidate `aday` for line `satir`.
    void adaySec(int satir, int aday);
    // Puts `kod` on line `satir` and matches it again.
    void duzelt(int satir, const QString &kod);
    // "Sepete Ekle": the found lines go to the cart in the background; ignored while a lookup or
    // an add is running.
    void sepeteEkle();
    // "Bulunamayanları Kaydet": the lines without an item as a workbook.
    void bulunamayanlariKaydet();

    const hizli::Liste &liste() const { return m_liste; }
    const QList<hizli::Cozum> &cozumler() const { return m_cozumler; }
    DataGrid *grid() const { return m_grid; }
    QString rapor() const;
    // Some line has gone to the cart since the window opened.
    bool sepeteEklendi() const;
    // A lookup or an add is running in the background.
    bool mesgul() const { return m_aranan > 0 || m_ekleniyor; }
    void setDosyaSor(DosyaSor sor) { m_dosyaSor = std::move(sor); }
    void setDosyaSec(std::function<QString(QWidget *)> sec) { m_dosyaSec = std::move(sec); }

    // Not closed while an add is running, so the next add of the same list cannot overtake it.
    void done(int sonuc) override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void kur();
    struct Arama;
    void coz();
    void cozuldu(const Arama &arama);
    void eklendi(const QList<hizli::Aktarilacak> &satirlar);
    void yenile();
    void durumYaz();
    void odakDegisti(int satir);
    QList<hizli::Aktarilacak> aktarilacaklar() const;

    SepetServisi &m_servis;
    hizli::Liste m_liste;
    QList<hizli::Cozum> m_cozumler;
    QHash<int, hizli::AktarimDurumu> m_aktarimlar; // per item: what the cart did with it
    data::DataSet m_veri;
    qsizetype m_aranan = 0;   // lines whose lookup is running
    bool m_yeniden = false;   // lines came in during that lookup
    bool m_ekleniyor = false; // an add is running
    DosyaSor m_dosyaSor;
    std::function<QString(QWidget *)> m_dosyaSec;

    QLineEdit *m_kod = nullptr;
    QPlainTextEdit *m_metin = nullptr;
    DataGrid *m_grid = nullptr;
    QComboBox *m_adaylar = nullptr;
    QLineEdit *m_duzelt = nullptr;
    QLabel *m_rapor = nullptr;
    QPushButton *m_ekle = nullptr;
};
