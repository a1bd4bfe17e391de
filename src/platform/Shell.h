#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

namespace platform {

// What the program asks of the desktop: open a page or a document, start a program, end itself.
// Tests install a recording shell with setShell().
class Shell
{
public:
    virtual ~Shell() = default;

    virtual bool openUrl(const QUrl &url);
    virtual bool openFile(const QString &path);
    virtual bool startProgram(const QString &path, const QStringList &arguments);
    // Ends the process at once with `exitCode`, closing no window or connection. Only a
    // replacement in a test returns, so callers return right after calling it.
    virtual void endProcess(int exitCode);
};

Shell &shell();
// Installs `replacement` (not owned); nullptr restores the desktop's shell.
void setShell(Shell *replacement);

} // namespace platform
