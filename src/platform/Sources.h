#pragma once

#include <QHostAddress>
#include <QList>
#include <QString>
#include <QStringList>

namespace platform {

struct Adapter {
    QString name;
    QString hardwareAddress; // as the system reports it, e.g. "00:1A:2B:3C:4D:5E"
};

// Everything the workstation routines read from the operating system. The routines ask again on
// every call; tests install fixed answers with setSources().
class Sources
{
public:
    virtual ~Sources() = default;

    virtual QString hostName() const;
    virtual QString userName() const;
    // Addresses the name resolves to, in the resolver's order; empty when it cannot be resolved.
    virtual QList<QHostAddress> resolve(const QString &name) const;
    // First IPv4 address of this host, dotted, or "127.0.0.1": by default the first IPv4 answer
    // of resolve(hostName()).
    virtual QString localIpv4() const;
    // Serial numbers of the physical disks, first disk first; a disk without one is left out.
    virtual QStringList diskSerials() const;
    // Network adapters in the system's order, loopback left out.
    virtual QList<Adapter> adapters() const;
    // The user's roaming configuration root and documents folder; empty when unknown.
    virtual QString appDataRoot() const;
    virtual QString documentsRoot() const;
    virtual bool fileExists(const QString &path) const;
    // Full path of a program found on the search path, or empty.
    virtual QString findExecutable(const QString &name) const;
    // The browser that opens the payment page: full path or empty; by default the first Chrome or
    // Chromium program on the search path.
    virtual QString chromeProgram() const;
    // Major version of the browser engine that may show the payment page inside the program;
    // by default the embedded engine's, 0 without one.
    virtual int browserVersion() const;
};

Sources &sources();
// Installs `replacement` (not owned) for every later call; nullptr restores the system's sources.
void setSources(Sources *replacement);

} // namespace platform
