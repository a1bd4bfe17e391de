#include "mainwindow/TForm1.h"

#include "platform/Shell.h"
#include "server/MessagePresenter.h"
#include "signin/Tgirisform.h"

int TForm1::girisFormu(QWidget *, Connection &bagim, TSonucBilgisi &Bilgim)
{
    Tgirisform girisform(bagim, Bilgim);
    return girisform.exec() == QDialog::Accepted ? mrOk : mrCancel;
}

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
