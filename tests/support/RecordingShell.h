#pragma once

#include "platform/Shell.h"

#include <QList>
#include <optional>

namespace platform {

// A shell for tests: remembers every request and does nothing. Installs itself while it lives.
// With `opens` false it answers as a system with no program to open a page or a file.
class RecordingShell final : public Shell
{
public:
    struct Start {
        QString path;
        QStringList arguments;
    };

    RecordingShell() { setShell(this); }
    ~RecordingShell() override { setShell(nullptr); }
    RecordingShell(const RecordingShell &) = delete;
    RecordingShell &operator=(const RecordingShell &) = delete;

    bool openUrl(const QUrl &url) override { urls.append(url); return opens; }
    bool openFile(const QString &path) override { files.append(path); return opens; }
    bool startProgram(const QString &path, const QStringList &arguments) override
    {
        starts.append({path, arguments});
        return true;
    }
    void endProcess(int code) override { exitCode = code; }

    QList<QUrl> urls;
    QStringList files;
    QList<Start> starts;
    std::optional<int> exitCode; // set once endProcess was asked for
    bool opens = true;
};

} // namespace platform
