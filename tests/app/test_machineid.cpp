/*
 * Runs the built program with --machine-id in an environment stripped of every display variable.
 * It checks that the program exits normally with code 0 and prints exactly what BilgisayarIdAl
 * returns in this test process, so printing the identifier needs no GUI platform.
 */
#include "platform/Identity.h"

#include <QProcess>
#include <QTest>

using namespace Qt::StringLiterals;

// The administrator registers a workstation with what `tolvarb2b --machine-id` prints, often over
// a remote shell with no display.
class TestMachineId : public QObject
{
    Q_OBJECT

private slots:
    void printsTheIdentifierWithoutADisplay()
    {
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // All three are removed so the child inherits neither an X11 or Wayland display nor a
        // chosen platform plugin.
        env.remove(u"DISPLAY"_s);
        env.remove(u"WAYLAND_DISPLAY"_s);
        env.remove(u"QT_QPA_PLATFORM"_s);
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(TOLVARB2B_PATH), {u"--machine-id"_s});
        QVERIFY2(program.waitForFinished(30000), qPrintable(program.errorString()));

        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        const QString printed = QString::fromUtf8(program.readAllStandardOutput()).trimmed();
        QVERIFY(!printed.isEmpty());
        QCOMPARE(printed, BilgisayarIdAl());
    }
};

QTEST_GUILESS_MAIN(TestMachineId)
#include "test_machineid.moc"
