#include "platform/Shell.h"

#include <QDesktopServices>
#include <QProcess>

#include <cstdio>
#include <cstdlib>

namespace platform {

bool Shell::openUrl(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

bool Shell::openFile(const QString &path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool Shell::startProgram(const QString &path, const QStringList &arguments)
{
    return QProcess::startDetached(path, arguments);
}

void Shell::endProcess(int exitCode)
{
    std::fflush(nullptr);
    std::_Exit(exitCode);
}

namespace {
Shell *g_replacement = nullptr;
}

Shell &shell()
{
    static Shell desktop;
    return g_replacement ? *g_replacement : desktop;
}

void setShell(Shell *replacement)
{
    g_replacement = replacement;
}

} // namespace platform
