/*
 * Test double for platform::Sources. Constructing it installs it with setSources, and destroying
 * it installs null, so it must outlive the code under test. Each routine returns the public field
 * the test has set. An unknown name gives an empty address list or an empty program path, and
 * fileExists is true only for paths listed in files.
 */
#pragma once

#include "platform/Sources.h"

#include <QHash>

// Fixed answers for the workstation routines; installs itself while it lives.
class FakeSources final : public platform::Sources
{
public:
    FakeSources() { platform::setSources(this); }
    ~FakeSources() override { platform::setSources(nullptr); }

    QString hostName() const override { return host; }
    QString userName() const override { return user; }
    QList<QHostAddress> resolve(const QString &name) const override { return resolved.value(name); }
    QStringList diskSerials() const override { return disks; }
    QList<platform::Adapter> adapters() const override { return nics; }
    QString appDataRoot() const override { return appData; }
    QString documentsRoot() const override { return documents; }
    bool fileExists(const QString &path) const override { return files.contains(path); }
    QString findExecutable(const QString &name) const override { return programs.value(name); }

    QString host;
    QString user;
    QHash<QString, QList<QHostAddress>> resolved;
    QStringList disks;
    QList<platform::Adapter> nics;
    QString appData;
    QString documents;
    QStringList files;
    QHash<QString, QString> programs;
};
