#pragma once

class Sepet;
class SepetServisi;
class TForm1;

// Puts the cart tab into its page of the main window and registers it there: it loads each time
// it is shown, its grid takes the role's column rules, and another customer's session reloads
// the cart `servis` keeps. It also gives the frame its quick order window, on the tab's own
// "Hızlı Sipariş" button, the general menu and the history windows' reorder.
Sepet *SepetSekmesiKur(TForm1 &form, SepetServisi &servis);
