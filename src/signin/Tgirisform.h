#pragma once

#include <QDialog>
#include <QString>
#include <QUrl>

class Connection;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TGifResim;
class TSonucBilgisi;

// The sign-in dialog. The opener hands it `bagim` (its connection) and `Bilgim` (its session
// record) and runs exec(): QDialog::Accepted only after a successful sign-in, when `Bilgim` holds the
// server's session record with this workstation's identity. Any other result means: end the
// program. An unknown workstation, "Vazgeç" and the update download end it from here.
class Tgirisform final : public QDialog
{
    Q_OBJECT

public:
    static constexpr int ProgramVersiyonu = 3;

    // No owner: the dialog is a window of its own with its own taskbar entry.
    Tgirisform(Connection &bagim, TSonucBilgisi &Bilgim);
    ~Tgirisform() override;

    // The wholesaler's web site, ending in "/": platform::webRoot() and a slash.
    static QUrl siteKoku();

    QString idsi;
    bool baglimi = false;

    QLabel *Image1 = nullptr;
    QLabel *RxLabel1 = nullptr;
    QCheckBox *benihatirla = nullptr;
    QLabel *Label1 = nullptr;
    QLineEdit *adi = nullptr;
    QLabel *Label2 = nullptr;
    QLineEdit *sifre = nullptr;
    QPushButton *Button1 = nullptr;
    TGifResim *RxGIFAnimator1 = nullptr;
    QPushButton *Button2 = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    Connection *const bagim;
    TSonucBilgisi *const Bilgim;

    void kontrolleriKur();
    void FormCreate();
    void AyarOku();
    void AyarKaydet();
    bool adiKeyDown();
    bool sifreKeyDown();
    void Button1Click();
    void Button2Click();
    static QString DisIpAl();
    void Devamet(const QString &i);
    static bool BilgileriAl(const Connection &bag, TSonucBilgisi &bilgi, const QString &idsi);
    void SonAdim(bool dogrusonuc);
    void VersiyonIndir();
    void IstekFormuAc(const QUrl &siteRoot);
    bool CariSectir();
    void animasyon(bool calissin);
    void tekrarDenensin();
};
