/*
 * Sets the sandbox variable only on Unix builds under effective user id zero; everywhere else it
 * does nothing.
 */
#include "messages/TarayiciMotoru.h"

#include <QByteArray>
#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

void TarayiciMotorunuHazirla()
{
#ifdef Q_OS_UNIX
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", QByteArrayLiteral("1"));
#endif
}
