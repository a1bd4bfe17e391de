/*
 * Reads the serial numbers of physical disks from Linux sysfs, falling back to udev's per-device
 * records, the unit serial number page and the by-id link names. readDiskSerials lists the block
 * root's directories in name order, drops those isPhysicalDisk rejects and asks serialOf for each.
 * serialOf tries the sources in a fixed order and returns the first non-blank answer. Every read
 * goes through readSmallFile, which gives an empty array when a file cannot be opened, so a
 * missing source just falls through to the next one.
 */
#include "platform/DiskSerials.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace platform {

namespace {

QByteArray readSmallFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // At most 4096 bytes; a longer file is cut rather than read whole.
    return file.read(4096);
}

// Serials in sysfs end with a line break and are sometimes padded with NULs.
QString cleanSerial(const QByteArray &raw)
{
    QByteArray text = raw;
    // Only trailing characters go and inner blanks stay, so callers that need emptiness test
    // trimmed().
    while (!text.isEmpty() && (text.endsWith('\n') || text.endsWith('\r') || text.endsWith('\0')))
        text.chop(1);
    return QString::fromLatin1(text);
}

// Unit serial number page: four header bytes, then the serial.
QString serialFromVpdPage80(const QByteArray &page)
{
    if (page.size() <= 4)
        return {};
    // Byte 3 states the serial's length, capped by what was actually read. Example: a 14-byte page
    // whose byte 3 says 20 yields the 10 bytes from offset 4.
    const int length = qMin(static_cast<int>(static_cast<unsigned char>(page.at(3))), int(page.size()) - 4);
    return cleanSerial(page.mid(4, length));
}

QString serialFromUdev(const QString &udevData, const QString &deviceNumber)
{
    static const QByteArray key = "E:ID_SERIAL_SHORT=";
    // The record's file name is "b" followed by the device number read from the device's dev file
    // in sysfs.
    const QList<QByteArray> lines = readSmallFile(udevData + u"/b"_s + deviceNumber).split('\n');
    for (const QByteArray &line : lines) {
        if (line.startsWith(key))
            return cleanSerial(line.mid(key.size()));
    }
    return {};
}

QString serialFromById(const QString &byId, const QString &deviceName)
{
    static const QStringList buses = {u"ata-"_s, u"nvme-"_s, u"scsi-"_s, u"usb-"_s, u"virtio-"_s};
    const QFileInfoList links = QDir(byId).entryInfoList(QDir::System | QDir::Files, QDir::Name);
    for (const QFileInfo &link : links) {
        // Only links that resolve to this device's own name count, e.g. a link to ../../sda for
        // device sda.
        if (QFileInfo(link.symLinkTarget()).fileName() != deviceName)
            continue;
        const QString name = link.fileName();
        for (const QString &bus : buses) {
            if (!name.startsWith(bus))
                continue;
            QString rest = name.mid(bus.size());
            if (bus == u"usb-"_s)
                rest = rest.section(u'-', 0, -2); // drops the "-0:0" of the logical unit
            // Keeps the text after the last underscore, e.g. "ata-Disk_X_123" gives "123". A name
            // with no underscore is returned whole.
            return rest.section(u'_', -1);
        }
    }
    return {};
}

bool isPhysicalDisk(const QString &devicePath)
{
    if (!QFileInfo::exists(devicePath + u"/device"_s))
        return false; // loop, zram, device-mapper and the like
    // A disk whose removable flag reads 1 is dropped; a missing flag file reads empty and keeps
    // the disk.
    return cleanSerial(readSmallFile(devicePath + u"/removable"_s)) != u"1"_s;
}

QString serialOf(const QString &devicePath, const QString &udevData, const QString &byId)
{
    for (const QString &file : {u"/serial"_s, u"/device/serial"_s}) {
        const QString serial = cleanSerial(readSmallFile(devicePath + file));
        // A serial made only of blanks counts as none, so the next source is tried.
        if (!serial.trimmed().isEmpty())
            return serial;
    }
    const QString deviceNumber = cleanSerial(readSmallFile(devicePath + u"/dev"_s));
    if (!deviceNumber.isEmpty()) {
        const QString serial = serialFromUdev(udevData, deviceNumber);
        if (!serial.trimmed().isEmpty())
            return serial;
    }
    const QString serial = serialFromVpdPage80(readSmallFile(devicePath + u"/device/vpd_pg80"_s));
    if (!serial.trimmed().isEmpty())
        return serial;
    // Last resort. An empty answer here means the disk is left out of the list.
    return serialFromById(byId, QFileInfo(devicePath).fileName());
}

} // namespace

QStringList readDiskSerials(const QString &sysBlock, const QString &udevData, const QString &byId)
{
    QStringList serials;
#ifdef Q_OS_LINUX
    // Name order makes the first entry the first disk, and DiskSeriNoAl takes only that one.
    const QStringList devices = QDir(sysBlock).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System, QDir::Name);
    for (const QString &device : devices) {
        const QString path = sysBlock + u'/' + device;
        if (!isPhysicalDisk(path))
            continue;
        const QString serial = serialOf(path, udevData, byId);
        if (!serial.isEmpty())
            serials.append(serial);
    }
#else
    // Other systems read nothing and return an empty list.
    Q_UNUSED(sysBlock)
    Q_UNUSED(udevData)
    Q_UNUSED(byId)
#endif
    return serials;
}

} // namespace platform
