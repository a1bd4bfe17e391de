#pragma once

class SanalPos;
class TForm1;

// Puts the card payment page into the "Sanal Pos" tab of the main window; it is built anew each
// time the tab is shown, and a failure brings the stock list back to the front.
SanalPos *SanalPosSekmesiKur(TForm1 &form);
