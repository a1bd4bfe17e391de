#pragma once

#include "platform/Sources.h"

namespace platform {

// The workstation sources on Windows: each answer comes from the plain Win32 routines in
// WinRoutines.h, asked again on every call.
class WindowsSources : public Sources
{
public:
    QString hostName() const override;
    QString userName() const override;
    QString localIpv4() const override;
    QStringList diskSerials() const override;
    // The adapter the NetBIOS walk settles on, if any.
    QList<Adapter> adapters() const override;
    QString appDataRoot() const override;
    QString documentsRoot() const override;
    bool fileExists(const QString &path) const override;
    QString chromeProgram() const override;
    int browserVersion() const override;
};

} // namespace platform
