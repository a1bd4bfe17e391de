#pragma once

#include "widgets/ExcelDosyasi.h"

class Connection;
class QWidget;

// The documents behind a statement line: each window is filled on the main connection, then
// shown modally and freed. A fill that fails has told the user; the window then opens empty.

// The invoice `idno` of customer `carino`.
void FaturaGoster(QWidget *owner, Connection &bagc, int carino, int idno, const DosyaSor &dosyaSor = {});
// The collection `idno`, with "PDF Al" when it was a card payment.
void TahsilatGoster(QWidget *owner, Connection &bagc, int idno, const DosyaSor &dosyaSor = {});
