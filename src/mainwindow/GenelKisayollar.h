#pragma once

class TForm1;

// Keys that work anywhere in the main window: F2 puts the focus into the search box with its text
// selected, F9 opens the cart tab with the focus on its lines.
void GenelKisayollariKur(TForm1 &form);
