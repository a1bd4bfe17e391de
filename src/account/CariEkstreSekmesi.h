#pragma once

class CariEkstre;
class TForm1;

// Puts "Cari Ekstre" into its page of the main window and registers it there: it loads each time
// it is shown, with its animation in the search bar, and another customer's session empties it.
CariEkstre *CariEkstreSekmesiKur(TForm1 &form);
