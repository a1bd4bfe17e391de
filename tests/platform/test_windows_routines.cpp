// The Windows routines, cross-compiled into a probe and run under Wine in a fresh prefix. Each
// answer is checked against what Wine reports by another way (its command shell, its registry
// tool, the host's own interfaces); then the same answers go through the Windows sources into
// the workstation routines.

#include "platform/Helpers.h"
#include "platform/Identity.h"
#include "platform/windows/WinRoutines.h"
#include "platform/windows/WindowsSources.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkInterface>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// What the probe printed under Wine; the Windows sources read it back through the routines below.
QHash<QString, QString> g_answers;
// Longer than the 15 characters the name is first asked with.
const QString kLongUser = u"bayi_kullanicisi_uzun"_s;
// Selects which probe line diskSerial returns. workstationRoutinesThroughTheSources switches it
// between the found disk and the absent one to drive both branches of the machine identifier.
QString g_diskAnswer = u"disk"_s;

// A name the probe did not print gives an empty string.
std::wstring answer(const QString &name)
{
    return g_answers.value(name).toStdWString();
}

} // namespace

namespace platform::win {
// Defined in the test binary, these routines return what the probe printed under Wine.
// WindowsSources therefore gets answers from a Windows environment while this test runs on the
// host.
std::wstring computerName() { return answer(u"computer"_s); }
std::wstring userName() { return answer(u"user"_s); }
std::wstring firstIpv4() { return answer(u"ipv4"_s); }
std::wstring roamingAppData() { return answer(u"appdata"_s); }
std::wstring documentsFolder() { return answer(u"documents"_s); }
bool fileExists(const std::wstring &) { return false; }
// The device asked for is ignored; g_diskAnswer picks the probe line.
std::wstring diskSerial(const std::wstring &) { return answer(g_diskAnswer); }
std::wstring macAddress() { return answer(u"mac"_s); }
std::wstring chromePath(const std::wstring &) { return answer(u"chrome"_s); }
// A missing or non-numeric answer gives 0.
int ieMajorVersion() { return g_answers.value(u"ie"_s).toInt(); }
} // namespace platform::win

class WindowsRoutinesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Every path used below lies in this temporary folder, including the Wine prefix, so a
        // fresh prefix is made each run and removed with the folder.
        QVERIFY(m_root.isValid());
        m_env = QProcessEnvironment::systemEnvironment();
        m_env.insert(u"WINEPREFIX"_s, prefix());
        // Silences Wine's own debug output, so only the programs' output is read back.
        m_env.insert(u"WINEDEBUG"_s, u"-all"_s);
        // No runtime or browser engine downloads in a throwaway prefix, and no display needed.
        m_env.insert(u"WINEDLLOVERRIDES"_s, u"mscoree,mshtml="_s);
        m_env.remove(u"DISPLAY"_s);
        // Wine names the Windows user after the Unix one.
        m_env.insert(u"USER"_s, kLongUser);
        m_env.insert(u"LOGNAME"_s, kLongUser);

        // The first command creates the prefix.
        const QStringList shell = wine({u"cmd"_s, u"/c"_s, u"echo %COMPUTERNAME%& echo %USERNAME%& echo %APPDATA%"_s});
        // The three echo lines come back in order: computer name, user name, then the roaming
        // application data folder. Any other count means the shell did not run as expected.
        QCOMPARE(shell.size(), 3);
        m_reported = {{u"computer"_s, shell[0]}, {u"user"_s, shell[1]}, {u"appdata"_s, shell[2]}};
        m_reported.insert(u"documents"_s,
                          registryValue(u"HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders"_s,
                                        u"Personal"_s));
        // Only the part before the first dot is kept (a.b.c gives a) so it can be compared with
        // the probe's whole number.
        m_reported.insert(u"ie"_s,
                          registryValue(u"HKLM\\Software\\Microsoft\\Internet Explorer"_s, u"Version"_s).section(u'.', 0, 0));

        // Chrome installed for this user only, placed from outside Wine.
        const QString user = m_reported.value(u"user"_s);
        QVERIFY(QDir().mkpath(prefix() + u"/drive_c/users/"_s + user + u"/AppData/Local/Google/Chrome/Application"_s));
        QFile chrome(prefix() + u"/drive_c/users/"_s + user + u"/AppData/Local/Google/Chrome/Application/chrome.exe"_s);
        QVERIFY(chrome.open(QIODevice::WriteOnly));
        chrome.close();
        // The path the browser lookup should return for this user, written in Windows form.
        m_reported.insert(u"chrome"_s, u"C:\\Users\\"_s + user + u"\\AppData\\Local\\Google\\Chrome\\Application\\chrome.exe"_s);

        // The C: path maps to drive_c inside the prefix. The copy of the probe started through the
        // shell writes its arguments there, and shellStartsAProgramWithItsArguments checks them.
        const QStringList lines = wine({QStringLiteral(TOLVAR_PROBE), u"C:\\arguments.txt"_s});
        for (const QString &line : lines)
            g_answers.insert(line.section(u'=', 0, 0), line.section(u'=', 1));
        // shell_start is the probe's last line, so its presence shows the probe ran to the end.
        // Otherwise the whole output is shown.
        QVERIFY2(g_answers.contains(u"shell_start"_s), qPrintable(lines.join(u'\n')));
    }

    void cleanupTestCase()
    {
        // The prefix's server would outlive the folder otherwise.
        QProcess server;
        server.setProcessEnvironment(m_env);
        // wineserver sits beside the wine binary; -k stops the server of the prefix named in
        // m_env.
        server.start(QFileInfo(QStringLiteral(TOLVAR_WINE)).dir().filePath(u"wineserver"_s), {u"-k"_s});
        server.waitForFinished(20000);
    }

    void answersMatchWhatWineReports_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        // Data functions run after initTestCase, so m_reported already holds what Wine reported.
        for (const QString &name : {u"computer"_s, u"user"_s, u"appdata"_s, u"documents"_s, u"ie"_s, u"chrome"_s})
            QTest::newRow(qPrintable(name)) << name << m_reported.value(name);
        // The user name must come back whole, although it is longer than the 15 characters it is
        // first asked with.
        QTest::newRow("user name of 21 characters whole") << u"user"_s << kLongUser;
        QTest::newRow("disk serial of the first disk") << u"disk"_s << u"WINEHDISK"_s;
        // The probe asks for a drive that does not exist; its answer must be empty.
        QTest::newRow("no such disk: empty") << u"disk_absent"_s << QString();
    }

    void answersMatchWhatWineReports()
    {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QVERIFY(!name.isEmpty());
        // An empty expected value would let the comparison pass with nothing checked. So it counts
        // as a failure, except for the absent disk, whose expected answer is empty.
        QVERIFY2(!expected.isEmpty() || name == u"disk_absent"_s, "Wine reported nothing to compare with");
        QCOMPARE(g_answers.value(name), expected);
    }

    void networkAnswersMatchTheHost()
    {
        // Wine takes addresses and adapters from the host's own interfaces.
        QStringList ipv4;
        QStringList hardware;
        const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
        // Any IPv4 address of the host, loopback included, may be the one Wine reports first. Only
        // adapters with a non-loopback address count for the hardware address.
        for (const QNetworkInterface &interface : interfaces) {
            for (const QNetworkAddressEntry &entry : interface.addressEntries()) {
                if (entry.ip().protocol() != QAbstractSocket::IPv4Protocol)
                    continue;
                ipv4.append(entry.ip().toString());
                if (!entry.ip().isLoopback())
                    hardware.append(interface.hardwareAddress().replace(u':', u'-').toUpper());
            }
        }
        QVERIFY2(ipv4.contains(g_answers.value(u"ipv4"_s)), qPrintable(g_answers.value(u"ipv4"_s)));
        // Without such an adapter there is nothing to compare the mac answer with.
        if (hardware.isEmpty())
            QSKIP("the host has no network interface with an IPv4 address");
        QVERIFY2(hardware.contains(g_answers.value(u"mac"_s)), qPrintable(g_answers.value(u"mac"_s)));
    }

    void failedBindCarriesTheSystemCode()
    {
        const QString code = g_answers.value(u"wmi_bad_moniker"_s);
        bool ok = false;
        // The probe printed the failure code in hexadecimal. A failure code has its top bit set,
        // so a value below 0x80000000 fails, and so does a non-number such as none, printed when
        // the bind succeeded.
        QVERIFY2(code.toUInt(&ok, 16) >= 0x80000000u && ok, qPrintable(code));
    }

    void shellStartsAProgramWithItsArguments()
    {
        QCOMPARE(g_answers.value(u"shell_start"_s), u"1"_s);
        QFile written(prefix() + u"/drive_c/arguments.txt"_s);
        // The copy started through the shell runs on its own. So the file is polled until it has
        // content, and then until the whole text is there.
        QTRY_VERIFY_WITH_TIMEOUT(written.size() > 0, 20000);
        // Each argument comes back in brackets. The blank, the quotes, the trailing backslash and
        // the empty argument must survive command-line quoting, and the Turkish letters must
        // survive the UTF-8 conversion.
        QTRY_COMPARE_WITH_TIMEOUT(readAll(written), u"[two words]\n[say \"hi\"]\n[C:\\with space\\]\n[]\n[şık]\n"_s, 5000);
    }

    void workstationRoutinesThroughTheSources_data()
    {
        QTest::addColumn<QString>("diskAnswer");
        QTest::addColumn<QString>("machineId");
        QTest::newRow("disk serial") << u"disk"_s << u"WINEHDISK"_s;
        // Without a disk serial, the identifier falls back to the adapter address the probe read.
        QTest::newRow("no disk serial: NetBIOS address") << u"disk_absent"_s << g_answers.value(u"mac"_s);
    }

    void workstationRoutinesThroughTheSources()
    {
        QFETCH(QString, diskAnswer);
        QFETCH(QString, machineId);
        QVERIFY(!machineId.isEmpty());
        g_diskAnswer = diskAnswer;
        platform::WindowsSources windows;
        // The workstation routines read through WindowsSources until reset. The reset to nullptr
        // happens before any QCOMPARE can return early, because windows is destroyed when the
        // function ends.
        platform::setSources(&windows);
        const QString id = BilgisayarIdAl();
        const QString address = IcipAl();
        const QString computer = BilgisayarAdiAl();
        const QString chrome = ChromeYoluAl();
        const int ie = IEVersiyonAl();
        platform::setSources(nullptr);

        QCOMPARE(id, machineId);
        QCOMPARE(address, g_answers.value(u"ipv4"_s));
        QCOMPARE(computer, m_reported.value(u"computer"_s));
        QCOMPARE(chrome, m_reported.value(u"chrome"_s));
        QCOMPARE(ie, m_reported.value(u"ie"_s).toInt());
    }

private:
    QString prefix() const { return m_root.filePath(u"prefix"_s); }

    static QString readAll(QFile &file)
    {
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const QString text = QString::fromUtf8(file.readAll());
        file.close();
        return text;
    }

    // Runs a program under Wine and gives its output lines, line ends of either kind removed.
    QStringList wine(const QStringList &arguments) const
    {
        QProcess process;
        process.setProcessEnvironment(m_env);
        process.setWorkingDirectory(m_root.path());
        process.start(QStringLiteral(TOLVAR_WINE), arguments);
        // A program still running after two minutes gives no lines, which makes the callers'
        // checks fail.
        if (!process.waitForFinished(120000))
            return {};
        // Removing \r before splitting gives clean lines for both CRLF and LF endings; empty lines
        // are dropped afterwards.
        QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).remove(u'\r').split(u'\n');
        lines.removeAll(QString());
        return lines;
    }

    QString registryValue(const QString &key, const QString &value) const
    {
        const QStringList lines = wine({u"reg"_s, u"query"_s, key, u"/v"_s, value});
        for (const QString &line : lines) {
            // reg query prints name, type and data separated by four blanks. Only a line with
            // exactly three such fields whose first is the asked name is taken.
            const QStringList fields = line.trimmed().split(u"    "_s);
            if (fields.size() == 3 && fields[0] == value)
                return fields[2];
        }
        return {};
    }

    QTemporaryDir m_root;
    QProcessEnvironment m_env;
    QHash<QString, QString> m_reported;
};

int main(int argc, char **argv)
{
    // Without Wine or the cross-built probe the test cannot run. It exits with 77, which test
    // runners configured for it report as skipped.
    if (!QFileInfo(QStringLiteral(TOLVAR_WINE)).isExecutable() || !QFileInfo::exists(QStringLiteral(TOLVAR_PROBE))) {
        std::puts("skipped: no MinGW cross compiler or no Wine (scripts/setup.sh installs both)");
        return 77;
    }
    QCoreApplication app(argc, argv);
    WindowsRoutinesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_windows_routines.moc"
