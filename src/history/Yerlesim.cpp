#include "history/Yerlesim.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace history {

void ekranaYay(QWidget &pencere, int ust)
{
    const QRect ekran = QGuiApplication::primaryScreen()->geometry();
    if (ust >= 0)
        pencere.setGeometry(50, ust, ekran.width() - 100, ekran.height() - 150);
    else
        pencere.resize(ekran.width() - 100, ekran.height() - 150); // a dialog centres itself on its owner

}

} // namespace history
