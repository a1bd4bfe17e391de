#pragma once

#include <QString>

class TForm1;

// Where an announcement's or an advertisement's search text leads.
enum class AramaHedefi { Hicbiri, Kampanyali, Yeniler, StokArama };

// Blank leads nowhere; "#KAMPANYA#" and "#YENİ#" (exactly, untrimmed) to their tabs; anything else
// is a stock search for the text.
AramaHedefi aramaHedefi(const QString &arama);

// Goes there in the main window: makes the tab current, or puts the text into the search box and
// runs the search as "Ara" does.
void AramayiIzle(TForm1 &form, const QString &arama);
