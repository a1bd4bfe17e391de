#include "FakeSources.h"
#include "platform/Identity.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using AdapterList = QList<platform::Adapter>;

class IdentityTest : public QObject
{
    Q_OBJECT

private slots:
    void machineId_data()
    {
        QTest::addColumn<QStringList>("disks");
        QTest::addColumn<AdapterList>("adapters");
        QTest::addColumn<QString>("expected");

        // Shared by the rows; this adapter decides the result only where no usable disk serial
        // exists.
        const AdapterList nic = {{u"eth0"_s, u"00:1a:2b:3c:4d:5e"_s}};
        QTest::newRow("disk serial loses every blank")
            << QStringList{u"   ws-0a 91c7  "_s} << nic << u"WS-0A91C7"_s;
        QTest::newRow("no disk: adapter address with dashes") << QStringList{} << nic << u"00-1A-2B-3C-4D-5E"_s;
        // A serial made only of blanks counts as no serial, so the adapter address is used.
        QTest::newRow("blank disk serial: adapter address") << QStringList{u"   "_s} << nic << u"00-1A-2B-3C-4D-5E"_s;
        QTest::newRow("first disk wins") << QStringList{u"aa1"_s, u"bb2"_s} << nic << u"AA1"_s;
        QTest::newRow("all-zero adapter skipped")
            << QStringList{}
            << AdapterList{{u"dummy0"_s, u"00:00:00:00:00:00"_s}, {u"wlan0"_s, u"0A:0B:0C:0D:0E:0F"_s}}
            << u"0A-0B-0C-0D-0E-0F"_s;
        QTest::newRow("adapter without hardware address skipped")
            << QStringList{} << AdapterList{{u"tun0"_s, QString()}, {u"eth1"_s, u"12:34:56:78:9a:bc"_s}}
            << u"12-34-56-78-9A-BC"_s;
        QTest::newRow("only all-zero adapters: nothing")
            << QStringList{} << AdapterList{{u"dummy0"_s, u"00:00:00:00:00:00"_s}} << QString();
        QTest::newRow("nothing readable") << QStringList{} << AdapterList{} << QString();
    }

    void machineId()
    {
        QFETCH(QStringList, disks);
        QFETCH(AdapterList, adapters);
        QFETCH(QString, expected);
        FakeSources fake;
        fake.disks = disks;
        fake.nics = adapters;
        // Empty settings: no serial is replaced.
        QCOMPARE(platform::machineId({}), expected);
    }

    void replacedSerialsGetTheFixedIdentifier()
    {
        FakeSources fake;
        // The settings hold the serials to replace and the identifier given in their place. The
        // disk serial below matches the second entry only after it is upper-cased and its blank is
        // removed, so the comparison is made on the cleaned serial.
        const platform::MachineIdSettings settings{{u"S1AAAAAAAAAAAAA"_s, u"S2BBBBBBBBBBBBB"_s}, u"100200300400"_s};
        fake.disks = {u"s2bb bbbbbbbbbbb"_s};
        QCOMPARE(platform::machineId(settings), u"100200300400"_s);
        fake.disks = {u"S3CCCCCCCCCCCCC"_s};
        QCOMPARE(platform::machineId(settings), u"S3CCCCCCCCCCCCC"_s);
    }

    void settingsFolderCreatedOnce()
    {
        QTemporaryDir root;
        FakeSources fake;
        // The trailing slash on the application data folder must not double up in the folder's
        // path.
        fake.appData = root.path() + u'/';
        const QString expected = root.path() + u"/tolvarb2b"_s;

        const QString first = AyarKlasoruAl();
        QCOMPARE(first, expected);
        QVERIFY(QDir(first).exists());
        QFile marker(first + u"/ayar.ini"_s);
        QVERIFY(marker.open(QIODevice::WriteOnly));
        marker.close();

        // A second call must return the same folder and leave the file written inside it in place.
        QCOMPARE(AyarKlasoruAl(), first);
        QVERIFY(marker.exists());
    }

    void localAddress_data()
    {
        QTest::addColumn<QList<QHostAddress>>("answer");
        QTest::addColumn<QString>("expected");
        QTest::newRow("unresolvable") << QList<QHostAddress>{} << u"127.0.0.1"_s;
        QTest::newRow("first IPv4 after IPv6")
            << QList<QHostAddress>{QHostAddress(u"fe80::1"_s), QHostAddress(u"10.1.2.3"_s), QHostAddress(u"10.9.9.9"_s)}
            << u"10.1.2.3"_s;
        QTest::newRow("only IPv6") << QList<QHostAddress>{QHostAddress(u"::1"_s)} << u"127.0.0.1"_s;
    }

    void localAddress()
    {
        QFETCH(QList<QHostAddress>, answer);
        QFETCH(QString, expected);
        FakeSources fake;
        fake.host = u"bayi-pc"_s;
        fake.resolved.insert(fake.host, answer);
        QCOMPARE(IcipAl(), expected);
    }

    void realSystemAnswersWithoutRaising()
    {
        // Whatever this machine has, the routines answer and the address is dotted IPv4.
        QVERIFY(!QHostAddress(IcipAl()).isNull());
        QVERIFY(!KullaniciAdiAl().isEmpty());
        const QString id = BilgisayarIdAl();
        QVERIFY(!id.contains(u' '));
    }
};

QTEST_GUILESS_MAIN(IdentityTest)
#include "test_identity.moc"
