#pragma once

#include <QString>
#include <QStringList>

namespace platform {

// Serial numbers of the physical disks as Linux publishes them (sysfs, then udev's records, then the
// names under /dev/disk/by-id), disks in name order, virtual and removable devices left out.
// The roots are parameters so a test can lay out a tree of its own. Empty on other systems.
QStringList readDiskSerials(const QString &sysBlock = QStringLiteral("/sys/block"),
                            const QString &udevData = QStringLiteral("/run/udev/data"),
                            const QString &byId = QStringLiteral("/dev/disk/by-id"));

} // namespace platform
