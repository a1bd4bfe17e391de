/*
 * Fills the session with fixed demo values when TOLVAR_DEV_SESSION is set, and otherwise leaves it
 * untouched and returns false. gelistirmeGirisi wraps this as the login dialog, which falls back
 * to TForm1::girisFormu.
 */
#include "mainwindow/GelistirmeOturumu.h"

#include "model/TSonucBilgisi.h"
#include "platform/Identity.h"
#include "server/MessagePresenter.h"

bool gelistirmeOturumu(TSonucBilgisi &Bilgim)
{
    const QString tip = qEnvironmentVariable("TOLVAR_DEV_SESSION");
    if (tip.isEmpty())
        return false;
    bool sayi = false;
    const int musteriTipi = tip.toInt(&sayi);
    // A numeric value sets the customer type; anything else gives 3. Example: "2" gives 2 and "x"
    // gives 3.
    Bilgim.setMusteriTipi(sayi ? musteriTipi : 3);
    Bilgim.setADI(QStringLiteral("DEMO"));
    Bilgim.setCARINO(1001);
    Bilgim.setCariAdi(QStringLiteral("Deneme Oto Yedek Parça Ltd. Şti."));
    Bilgim.setcarikod(QStringLiteral("120.01.001"));
    Bilgim.setSaticiAdi(QStringLiteral("Ayşe Yılmaz"));
    Bilgim.setSaticiTelefon(QStringLiteral("0212 555 01 01"));
    Bilgim.setSaticiMail(QStringLiteral("ayse.yilmaz@tolvarotomotiv.example"));
    Bilgim.setAKTIF(1);
    Bilgim.setVarmi(true);
    Bilgim.setVersion(3);
    // The machine and user fields come from the running system rather than fixed values.
    Bilgim.setBilgiSayarAdi(BilgisayarAdiAl());
    Bilgim.setBilgisayarKullanici(KullaniciAdiAl());
    Bilgim.setIcip(IcipAl());
    Bilgim.setBILGISAYARID(BilgisayarIdAl());
    Bilgim.setDisip(QStringLiteral("127.0.0.1"));
    return true;
}

TForm1::GirisDialogu gelistirmeGirisi()
{
    return [](QWidget *owner, Connection &bagim, TSonucBilgisi &Bilgim) {
        // With a demo session it returns mrOk as an int without showing the login form.
        return gelistirmeOturumu(Bilgim) ? int(mrOk) : TForm1::girisFormu(owner, bagim, Bilgim);
    };
}
