#pragma once

class TForm1;

// Embeds the open order balances in the "Bakiyeler" tab of the main window: a fresh view with a
// fresh load at every showing, freed when the tab is left.
void BakiyelerSekmesiKur(TForm1 &form);
