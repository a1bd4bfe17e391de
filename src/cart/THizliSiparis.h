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

    // Adds lines (code, quantity) and matches the new ones with the catalogue.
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
    // "Sepete Ekle"
    void sepeteEkle();
    // "Bulunamayanları Kaydet": the lines without an item as a workbook.
    void bulunamayanlariKaydet();

    const hizli::Liste &liste() const { return m_liste; }
    const QList<hizli::Cozum> &cozumler() const { return m_cozumler; }
    DataGrid *grid() const { return m_grid; }
    QString rapor() const;
    void setDosyaSor(DosyaSor sor) { m_dosyaSor = std::move(sor); }
    void setDosyaSec(std::function<QString(QWidget *)> sec) { m_dosyaSec = std::move(sec); }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void kur();
    void coz();
    void yenile();
    void odakDegisti(int satir);
    QList<hizli::Aktarilacak> aktarilacaklar() const;

    SepetServisi &m_servis;
    hizli::Liste m_liste;
    QList<hizli::Cozum> m_cozumler;
    QHash<int, hizli::AktarimDurumu> m_aktarimlar; // per item: what the cart did with it
    data::DataSet m_veri;
    DosyaSor m_dosyaSor;
    std::function<QString(QWidget *)> m_dosyaSec;

    QLineEdit *m_kod = nullptr;
    QPlainTextEdit *m_metin = nullptr;
    DataGrid *m_grid = nullptr;
    QComboBox *m_adaylar = nullptr;
    QLineEdit *m_duzelt = nullptr;
    QLabel *m_rapor = nullptr;
};
