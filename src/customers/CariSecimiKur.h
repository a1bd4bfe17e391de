#pragma once

class TForm1;

// A representative's customer choice and reports in the main window: the choice right after the
// login and behind "Başka Cari Seç", and the reports window behind "Raporlar".
void CariSecimiKur(TForm1 &form);
