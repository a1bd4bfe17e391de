#pragma once

class TForm1;

// Registers the content loaders that run on the start-up worker after the header labels: the
// message line, the three banners, the advertisement count and the tab balloons, then the opening
// advertisements. Each makes its own connection copy; whatever it shows is done on the GUI thread.
void IcerikBaslangicKur(TForm1 &form);
