/*
 * Signs in without a name or password. A development session taken from the environment comes
 * first and needs no server. Otherwise the code fetches the record the server keeps for this
 * workstation's identifier and copies it into Bilgim. In both paths yerelKimlik runs last, so the
 * machine's own identity fields replace whatever the record held for them.
 */
#include "app/GelistirmeGirisi.h"

#include "model/TSonucBilgisi.h"
#include "platform/Identity.h"
#include "server/ArkaPlanda.h"
#include "server/CallFrame.h"
#include "server/MessagePresenter.h"

namespace {

// The external address the login determines; it makes no lookup either.
QString DisIpAl()
{
    return QStringLiteral("127.0.0.1");
}

// Writes the machine name, user, internal address, workstation identifier and external address
// into the session record.
void yerelKimlik(TSonucBilgisi &Bilgim)
{
    Bilgim.setBilgiSayarAdi(BilgisayarAdiAl());
    Bilgim.setBilgisayarKullanici(KullaniciAdiAl());
    Bilgim.setIcip(IcipAl());
    Bilgim.setBILGISAYARID(BilgisayarIdAl());
    Bilgim.setDisip(DisIpAl());
}

} // namespace

int GelistirmeGirisi(QWidget *, Connection &bagim, TSonucBilgisi &Bilgim)
{
    // When the environment asks for a development session, the function returns mrOk without
    // contacting the server.
    if (gelistirmeOturumu(Bilgim))
        return mrOk;
    try {
        FrameA frame(bagim, 0);
        // If the frame fails to open, the function cancels without a message.
        if (!frame.opened())
            return mrCancel;
        const TSonucBilgisi *sunucudaki = frame.proxy().BuyukGetir(BilgisayarIdAl());
        // A null answer and a record with Varmi false both mean the server does not know this
        // workstation.
        if (!sunucudaki || !sunucudaki->Varmi()) {
            qWarning("tolvarb2b: the server does not know this workstation (%s); register it with "
                     "tolvar-appserver --add-workstation", qPrintable(BilgisayarIdAl()));
            return mrCancel;
        }
        Bilgim.Kopyala(*sunucudaki);
    } catch (...) {
        reportApplicationError(std::current_exception());
        return mrCancel;
    }
    // This runs after Kopyala, so the local values overwrite the copied ones.
    yerelKimlik(Bilgim);
    return mrOk;
}

bool gelistirmeOturumu(TSonucBilgisi &Bilgim)
{
    const QString tip = qEnvironmentVariable("TOLVAR_DEV_SESSION");
    if (tip.isEmpty())
        return false;
    bool sayi = false;
    const int musteriTipi = tip.toInt(&sayi);
    // A value that is not an integer, such as "x", gives customer type 3; "2" gives 2.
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
    yerelKimlik(Bilgim);
    return true;
}
