#pragma once

#include "data/DataSet.h"

#include <QDialog>
#include <memory>

class Connection;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class TSonucBilgisi;

namespace orders {

class RadioGrubu;

// "Sipariş Onay": who orders, for whom and for how much, and the delivery status, cargo type,
// cargo company and message the order goes with. It reads its lists from the server itself;
// saving the order is the caller's business.
class TONAYSIP final : public QDialog
{
    Q_OBJECT

public:
    // Fills the summary and the warning, then the delivery statuses and cargo types.
    static std::unique_ptr<TONAYSIP> Ac(QWidget *owner, const QString &toplam, TSonucBilgisi &sbilgi,
                                        const QString &mesaj, Connection &bagc);
    ~TONAYSIP() override;

    // The answer after OK.
    int td() const { return m_td; }
    int kt() const { return m_kt; }
    int KN() const { return m_KN; }
    QString aciklama() const;

private:
    TONAYSIP(QWidget *owner, TSonucBilgisi &sbilgi, Connection &bagc);
    void kur();
    void TeslimKargoDoldur();
    void boxkargoClick();
    void KargolarDoldur(int kargoTuru);
    void kargocomboChange();
    void Button1Click();
    static void uyar(const QString &text);

    Connection &bagc;
    TSonucBilgisi &sbilgi;
    QString toplam;
    int m_td = 0;
    int m_kt = 0;
    int m_KN = 0;
    data::DataSet kargo;

    RadioGrubu *teslimbox = nullptr;
    RadioGrubu *boxkargo = nullptr;
    QComboBox *kargocombo = nullptr;
    QLabel *uyarikargo = nullptr;
    QPlainTextEdit *aciklamagir = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label3 = nullptr; // the warning text the opener passes
    QLabel *Label2 = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;
};

} // namespace orders
