#pragma once

class QWidget;

namespace history {

// The large list windows: 50 px in from the left, the screen's width less 100 and its height
// less 150 (only the size when `ust` < 0: the dialog then centres itself on its owner).
void ekranaYay(QWidget &pencere, int ust = -1);

} // namespace history
