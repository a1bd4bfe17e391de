#pragma once

class Sepet;
class SepetServisi;
class TForm1;

// Puts the cart tab into its page of the main window and registers it there: it loads each time
// it is shown, its grid takes the role's column rules, and another customer's session reloads
// the cart `servis` keeps.
Sepet *SepetSekmesiKur(TForm1 &form, SepetServisi &servis);
