/*
 * Opens a statement line's invoice or collection window. Its datasets are filled first, and the
 * window is then run modally on the stack.
 */
#include "account/EvrakGoster.h"

#include "account/CariCagrilari.h"
#include "account/Tayrinti_fatura.h"
#include "account/Tayrinti_tahsilat.h"

void FaturaGoster(QWidget *owner, Connection &bagc, int carino, int idno, const DosyaSor &dosyaSor)
{
    auto fatura = std::make_unique<data::DataSet>();
    auto alt = std::make_unique<data::DataSet>();
    // Both fills run even if the first fails, and their results are ignored; a failed fill leaves
    // its dataset empty for the window.
    FaturaAyrintiGetir(bagc, carino, idno, *fatura);
    FaturaAltAyrintiGetir(bagc, idno, *alt);
    Tayrinti_fatura pencere(owner, std::move(fatura), std::move(alt), dosyaSor);
    // EnIyile is called before exec, so the window opens already adjusted.
    pencere.EnIyile();
    pencere.exec();
}

void TahsilatGoster(QWidget *owner, Connection &bagc, int idno, const DosyaSor &dosyaSor)
{
    auto TAH = std::make_unique<data::DataSet>();
    const int sirano = TahsilatAyrintiGetir(bagc, idno, *TAH);
    Tayrinti_tahsilat pencere(owner, std::move(TAH), bagc, sirano, dosyaSor);
    pencere.EnIyile();
    pencere.exec();
}
