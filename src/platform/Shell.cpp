/*
 * Carries out desktop requests. On Windows it uses the platform's own shell routines with wide
 * strings and native separators; elsewhere it uses Qt's desktop services and detached processes.
 * shell() returns the replacement installed with setShell when there is one, else one desktop
 * Shell kept for the program's life.
 */
#include "platform/Shell.h"

#include <QDesktopServices>
#include <QDir>
#include <QProcess>

#ifdef Q_OS_WIN
#include "platform/windows/WinRoutines.h"
#endif

#include <cstdio>
#include <cstdlib>

namespace platform {

#ifdef Q_OS_WIN
// Windows: the shell's own open action, as every other program on the desktop uses.
bool Shell::openUrl(const QUrl &url)
{
    // Fully encoded, so the shell gets an address with no raw spaces or non-ASCII characters.
    return win::shellOpen(url.toString(QUrl::FullyEncoded).toStdWString());
}

bool Shell::openFile(const QString &path)
{
    return win::shellOpen(QDir::toNativeSeparators(path).toStdWString());
}

bool Shell::startProgram(const QString &path, const QStringList &arguments)
{
    std::vector<std::wstring> wide;
    for (const QString &argument : arguments)
        wide.push_back(argument.toStdWString());
    return win::startProgram(QDir::toNativeSeparators(path).toStdWString(), wide);
}
#else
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
#endif

void Shell::endProcess(int exitCode)
{
    // _Exit runs no destructors or atexit handlers, so C stdio buffers are flushed first to keep
    // output already written.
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
