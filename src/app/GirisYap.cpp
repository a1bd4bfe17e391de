/*
 * Runs the login dialog, or GelistirmeGirisi when none was set. A refusal or an empty external
 * address ends the process; otherwise the customer type selects the role.
 */
#include "app/TForm1.h"

#include "app/GelistirmeGirisi.h"
#include "platform/Shell.h"
#include "server/MessagePresenter.h"

bool TForm1::GirisYap()
{
    const GirisDialogu giris = m_girisDialogu ? m_girisDialogu : GirisDialogu(GelistirmeGirisi);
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
