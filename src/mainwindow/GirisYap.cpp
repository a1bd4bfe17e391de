#include "mainwindow/TForm1.h"

#include "mainwindow/GelistirmeOturumu.h"
#include "platform/Shell.h"
#include "server/MessagePresenter.h"
#include "signin/Tgirisform.h"

namespace {

// The login dialog on the main connection and session record.
int girisFormu(QWidget *, Connection &bagim, TSonucBilgisi &Bilgim)
{
    if (gelistirmeOturumu(Bilgim))
        return mrOk;
    Tgirisform girisform(bagim, Bilgim);
    return girisform.exec() == QDialog::Accepted ? mrOk : mrCancel;
}

} // namespace

bool TForm1::GirisYap()
{
    const GirisDialogu giris = m_girisDialogu ? m_girisDialogu : GirisDialogu(girisFormu);
    if (giris(this, bagc, *sbilgi) != mrOk) {
        platform::shell().endProcess(0);
        return false;
    }
    if (sbilgi->Disip().trimmed().isEmpty()) {
        platform::shell().endProcess(0);
        return false;
    }
    RolUygula(sbilgi->MusteriTipi());
    return true;
}
