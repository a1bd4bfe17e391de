#pragma once

#include <QString>
#include <QStringList>

// Who this workstation is, as the server knows it. Every call asks the system again
// (through platform::sources()) and never raises: a failed read gives an empty text.

QString BilgisayarAdiAl();
QString KullaniciAdiAl();
// First IPv4 address the host name resolves to, dotted; "127.0.0.1" when there is none.
QString IcipAl();
// The program's folder in the user's configuration root, created when missing, without a
// trailing separator; empty when the system names no such root.
QString AyarKlasoruAl();
QString DiskSeriNoAl();
// First adapter with a real hardware address, as "00-1A-2B-3C-4D-5E".
QString MacAdresiAl();
QString BilgisayarIdAl();

namespace platform {

// Two disk serials that a deployment maps to one fixed identifier. Empty by default; read from
// TOLVAR_REPLACED_SERIALS (comma separated) and TOLVAR_REPLACEMENT_ID.
struct MachineIdSettings {
    QStringList replacedSerials;
    QString replacementId;

    static MachineIdSettings fromEnvironment();
};

QString machineId(const MachineIdSettings &settings);

} // namespace platform
