#pragma once

class TForm1;

namespace history {

class OncekiSiparisler;

// Puts "Önceki Siparişler" into its page of the main window and registers it there: it loads
// each time it is shown, with its animation in the search bar, and another customer's session
// empties it.
OncekiSiparisler *OncekiSiparislerSekmesiKur(TForm1 &form);

// Gives the frame the history windows the stock list's menu opens for an item: all its orders,
// its stock movements, and the open balances.
void StokPencereleriniSun(TForm1 &form);

} // namespace history
