/*
 * Runs the sign-in sequence. First the login dialog (the installed one, or girisFormu), then a
 * check that Disip is not blank, then customer selection for types 1 and 2, then the role. A
 * failing step ends the process with code 0 through the platform shell and returns false, so the
 * start-up stops.
 */
#include "mainwindow/TForm1.h"

#include "platform/Shell.h"
#include "server/MessagePresenter.h"
#include "signin/Tgirisform.h"

int TForm1::girisFormu(QWidget *, Connection &bagim, TSonucBilgisi &Bilgim)
{
    Tgirisform girisform(bagim, Bilgim);
    // Accepted maps to mrOk; any other result, rejection included, maps to mrCancel.
    return girisform.exec() == QDialog::Accepted ? mrOk : mrCancel;
}

bool TForm1::GirisYap()
{
    const GirisDialogu giris = m_girisDialogu ? m_girisDialogu : GirisDialogu(girisFormu);
    if (giris(this, bagc, *sbilgi) != mrOk) {
        platform::shell().endProcess(0);
        return false;
    }
    // An mrOk answer that leaves Disip blank or all spaces is handled like a cancel.
    if (sbilgi->Disip().trimmed().isEmpty()) {
        platform::shell().endProcess(0);
        return false;
    }
    if (!CariSecimiYap())
        return false;
    RolUygula(sbilgi->MusteriTipi());
    return true;
}

bool TForm1::CariSecimiYap()
{
    const int tip = sbilgi->MusteriTipi();
    // Only types 1 and 2 are asked, and only when a selection dialog is installed. For example,
    // type 3, or type 1 with no dialog, returns true at once.
    if ((tip != 1 && tip != 2) || !m_cariSecimDialogu)
        return true;
    m_cariSecimDialogu(this, bagc, *sbilgi);
    // A representative signs in without a customer of its own; leaving the selection without one
    // ends the program.
    if (sbilgi->CARINO() > 0)
        return true;
    platform::shell().endProcess(0);
    return false;
}
