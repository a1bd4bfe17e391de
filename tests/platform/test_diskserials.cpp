/*
 * Builds a fake sysfs, udev and by-id tree in a temporary directory and checks readDiskSerials
 * against it. The expected list shows the sources used: the device serial file, ID_SERIAL_SHORT
 * from the udev record named b plus major:minor, vpd_pg80, the last part of a by-id link's name
 * pointing at the device, and the disk's own serial file. Entries without a device directory,
 * removable disks and disks with no serial are left out, and the results follow the order of the
 * disk names.
 */
#include "platform/DiskSerials.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Lays out a small sysfs, udev and by-id tree the way Linux publishes disks.
class DiskSerialsTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_root;

    QString path(const QString &relative) const { return m_root.path() + u'/' + relative; }

    void write(const QString &relative, const QByteArray &content)
    {
        // The parent directory is made first because QFile does not create missing directories.
        QVERIFY(QDir().mkpath(QFileInfo(path(relative)).path()));
        QFile file(path(relative));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    void disk(const QString &name, const QByteArray &number, bool removable = false)
    {
        // A disk is a sys entry with a device subdirectory, a dev file holding major:minor, and a
        // removable flag.
        QVERIFY(QDir().mkpath(path(u"sys/"_s + name + u"/device"_s)));
        write(u"sys/"_s + name + u"/dev"_s, number + '\n');
        write(u"sys/"_s + name + u"/removable"_s, removable ? "1\n" : "0\n");
    }

    QStringList read() const
    {
        return platform::readDiskSerials(path(u"sys"_s), path(u"udev"_s), path(u"by-id"_s));
    }

private slots:
    void eachSourceInDiskOrder()
    {
        QVERIFY(QDir().mkpath(path(u"sys/loop0"_s)));          // virtual: no device
        disk(u"nvme0n1"_s, "259:0");
        // The blanks around this serial are kept in the result; only the trailing newline is
        // dropped.
        write(u"sys/nvme0n1/device/serial"_s, "  S4EWNX0N123456     \n");
        disk(u"sda"_s, "8:0");
        write(u"udev/b8:0"_s, "S:disk/by-id/ata-X\nE:ID_SERIAL_SHORT=WD-WX11A\nE:ID_BUS=ata\n");
        disk(u"sdb"_s, "8:16", true);                          // a stick: left out
        write(u"sys/sdb/device/serial"_s, "STICK\n");
        disk(u"sdc"_s, "8:32");
        write(u"sys/sdc/device/vpd_pg80"_s, QByteArray("\x00\x80\x00\x06", 4) + "ZA1B2C");
        disk(u"sdd"_s, "8:48");
        QVERIFY(QDir().mkpath(path(u"dev"_s)));
        write(u"dev/sdd"_s, {});
        QVERIFY(QDir().mkpath(path(u"by-id"_s)));
        // The by-id link points at a device file, which is how the serial is tied to sdd.
        QVERIFY(QFile::link(path(u"dev/sdd"_s), path(u"by-id/ata-Samsung_SSD_860_S3Z9NB0K"_s)));
        disk(u"vda"_s, "252:0");
        write(u"sys/vda/serial"_s, "1316638365995874\n");
        disk(u"vdb"_s, "252:16");                              // no serial anywhere: left out

        QCOMPARE(read(), (QStringList{u"  S4EWNX0N123456     "_s, u"WD-WX11A"_s, u"ZA1B2C"_s,
                                      u"S3Z9NB0K"_s, u"1316638365995874"_s}));
    }

    void noDisks()
    {
        QTemporaryDir empty;
        // Only the sys root is given; an empty tree yields an empty list.
        QCOMPARE(platform::readDiskSerials(empty.path()), QStringList());
    }
};

QTEST_GUILESS_MAIN(DiskSerialsTest)
#include "test_diskserials.moc"
