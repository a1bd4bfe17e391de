#pragma once

#include "model/TSonucBilgisi.h"

#include <QDialog>
#include <QList>
#include <memory>

class Connection;
class QLabel;
class QLineEdit;
class QPushButton;

// "Şifre Değiştirme İsteği": the company and user details, pre-filled from the session and the
// customer card of this workstation, sent to the server as a password change request.
class Tkullanicikayit final : public QDialog
{
    Q_OBJECT

public:
    // Keeps its own copies of the connection and the session record and loads the customer card.
    Tkullanicikayit(QWidget *owner, const TSonucBilgisi &bilgi, const Connection &bagc);
    ~Tkullanicikayit() override;

    void BilgileriDoldur();
    bool AlanKontrol();
    void IstekGonder();
    void Button2Click(); // "Gönder"
    void Button1Click(); // "Kapat"

    QLabel *lblid = nullptr;
    QLineEdit *firmaadi = nullptr;
    QLineEdit *adres1 = nullptr;
    QLineEdit *adres2 = nullptr;
    QLineEdit *ilce = nullptr;
    QLineEdit *sehir = nullptr;
    QLineEdit *telefon = nullptr;
    QLineEdit *fax = nullptr;
    QLineEdit *vd = nullptr;
    QLineEdit *vn = nullptr;
    QLineEdit *yetkili = nullptr;
    QLineEdit *kullaniciadi = nullptr;
    QLineEdit *sifre = nullptr;
    QLineEdit *mail = nullptr;
    QLineEdit *kargoambar = nullptr;
    QPushButton *Button2 = nullptr;
    QPushButton *Button1 = nullptr;

private:
    void kur();
    QLineEdit *kutu(const QString &name);

    QString _idsi;
    std::unique_ptr<Connection> con;
    TSonucBilgisi Bilgim;
};
