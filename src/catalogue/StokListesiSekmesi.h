#pragma once

class SepetServisi;
class StokListesi;
class TForm1;

// Puts the stock list into its page of the main window and registers it there: the search bar
// runs and clears its search, its grid takes the role's column rules, and another customer's
// session empties it. The cart it adds to is `sepet`.
StokListesi *StokListesiSekmesiKur(TForm1 &form, SepetServisi &sepet);
