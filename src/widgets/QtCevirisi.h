#pragma once

class QCoreApplication;

// Qt's own Turkish texts (standard buttons, file dialogs, edit-box menus) from the system's
// translations folder, whatever the machine's locale. False when none could be loaded; the
// program then goes on with Qt's English texts.
bool qtCevirisiniYukle(QCoreApplication &app);
