#pragma once

#include "platform/Sources.h"

#include <QStringList>
#include <QTemporaryDir>

// This workstation as the test wants it: a chosen machine id and its own settings folder.
class Workstation final : public platform::Sources
{
public:
    explicit Workstation(const QString &machineId)
        : m_machineId(machineId)
    {
        platform::setSources(this);
    }
    ~Workstation() override { platform::setSources(nullptr); }

    QStringList diskSerials() const override { return {m_machineId}; }
    QString appDataRoot() const override { return m_root.path(); }

private:
    QString m_machineId;
    QTemporaryDir m_root;
};
